/*
 * Manages the occurrence history of one payable title inside the title's detail form.
 * `Q_HistoricoOcorrencia` reads the rows. Its writes go through the insert, modify and delete
 * statements of `Upd_HistoricoOcorrencia`. `DBGrid4` shows the rows, and its popup menu reuses the
 * form's add and delete buttons. Adding and deleting run through
 * `TF_Titulo_Pagar_Detalhe_Ocorrencia`, always in the same order. First the open title is saved so
 * the row can carry its key. Then the row is edited or removed. Finally `Reabre` reloads the title
 * and puts it back into editing. The query's events fill new rows, check them before saving, log
 * the title after saving and refuse forbidden deletions.
 */
#include "OcorrenciasTitulo.h"

#include <QBoxLayout>
#include <QAbstractButton>

#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "U_Titulo_Pagar_Ocorrencia.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {

namespace {
// A date complement is stored as its eight digits (ddmmyyyy) and shown as dd/mm/yyyy.
constexpr std::string_view kSqlOcorrencias = R"(select h.*, o.descricao descricao_ocorrencia, o.campo_modificacao,
       substr(h.observacao, 1, 250) observacao_mostrar, l.id_ocorrencia_logistica,
       case when o.tipo_complemento = 'D' and h.complemento ~ '^[0-9]{8}$'
            then substr(h.complemento, 1, 2) || '/' || substr(h.complemento, 3, 2) || '/' || substr(h.complemento, 5, 4)
            else h.complemento end complemento_mostrar
  from kavri_fin.historico_ocorrencia h
  left join kavri_fin.ocorrencia_pagar o on o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
  left join kavri_fin.ocorrencia_logistica l on l.id_historico_ocorrencia = h.id_historico_ocorrencia
 where h.sequencial_titulo_pagar = :sequencial_titulo_pagar
 order by h.data_criacao, h.sequencial_titulo_pagar, h.id_historico_ocorrencia)";

constexpr std::string_view kSqlInsere = R"(/*PRG #4044*/
insert into kavri_fin.historico_ocorrencia
      (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, observacao,
       data_criacao)
values (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO,
        :OBSERVACAO, :DATA_CRIACAO))";

// The update and the delete find the row by `:OLD_ID_HISTORICO_OCORRENCIA`, a parameter separate
// from the values being set.
constexpr std::string_view kSqlModifica = R"(/*PRG #4044*/
update kavri_fin.historico_ocorrencia
   set id_ocorrencia_pagar = :ID_OCORRENCIA_PAGAR, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, data = :DATA,
       usuario = :USUARIO, complemento = :COMPLEMENTO, observacao = :OBSERVACAO
 where id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA)";

constexpr std::string_view kSqlExclui = R"(/*PRG #4044*/
delete from kavri_fin.historico_ocorrencia where id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA)";

// Joining onto the one-row `(select 1)` always returns a row. The user's permission on the
// occurrence type therefore arrives even when no employee has this username, in which case
// `permite_excluir_ocorrencia` is null.
constexpr std::string_view kSqlDireitos = R"(select f.permite_excluir_ocorrencia,
       pkg_ocorrencia_pagar.permissao_usuario(:id_ocorrencia_pagar) permissao_usuario
  from (select 1) d
  left join kavri_rh.funcionario f on f.username = trim(:usuario))";

// The latest creation among the title's title-changing instructions.
constexpr std::string_view kSqlUltimaInstrucao = R"(select max(h.data_criacao) data_criacao
  from kavri_fin.historico_ocorrencia h
  join kavri_fin.ocorrencia_pagar o on o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
 where h.sequencial_titulo_pagar = :sequencial_titulo_pagar
   and o.atualiza_titulo = 1)";

// Gives no row for an occurrence id that does not exist.
constexpr std::string_view kSqlAtualizaTitulo = R"(select o.atualiza_titulo
  from kavri_fin.ocorrencia_pagar o
 where o.id_ocorrencia_pagar = :id_ocorrencia_pagar)";

const QString kO1 = QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !");
const QString kO4 = QStringLiteral(
    "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por "
    "favor verifique.");
const QString kO5 = QStringLiteral(
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de "
    "acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.");
const QString kO7 = QStringLiteral("Por Favor informe o Complemento!");

// "Descrição", the column whose click shows the observation.
constexpr int kColunaDescricao = 4;

// True while a row is being edited or inserted, in which case calling `Edit` again is not needed.
bool EmEdicao(const db::Query& q) {
    return q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert;
}

// A null field gives an empty text instead of its display form.
std::string TextoDe(const db::Query& q, const char* campo) {
    const db::Field& f = q.FieldByName(campo);
    return f.IsNull() ? std::string() : ui::fromQ(ui::DisplayText(f.AsValue()));
}

// Formats the field as money with thousands grouping and two decimals, for the log line.
std::string Valor(const db::Query& q, const char* campo) {
    return ui::fromQ(ui::FormatDecimal(QStringLiteral("###,###,##0.00"), q.FieldByName(campo).AsMoney().ToString()));
}
}  // namespace

// The object is a child of the detail form and is destroyed with it. The query must be built
// before the grid, because the grid's data source points at it. The dialog receives the same query
// and the title's main table.
OcorrenciasTitulo::OcorrenciasTitulo(TF_Titulo_Pagar_Detalhe* detalhe) : QObject(detalhe), detalhe_(detalhe) {
    setObjectName(QStringLiteral("OcorrenciasTitulo"));
    MontaConsulta();
    MontaGrade();
    F_Titulo_Pagar_Detalhe_Ocorrencia =
        new TF_Titulo_Pagar_Detalhe_Ocorrencia(detalhe, Q_HistoricoOcorrencia, *detalhe->MainTable);
    Liga(detalhe->b_add_ocorrencia, this, &OcorrenciasTitulo::b_add_ocorrenciaClick);
    Liga(detalhe->b_del_ocorrencia, this, &OcorrenciasTitulo::b_del_ocorrenciaClick);
    // The show step reopens the rows with the title's key.
    detalhe->ConsultasDoTitulo[TF_Titulo_Pagar_Detalhe::cpHistoricoOcorrencia] = {&Q_HistoricoOcorrencia,
                                                                                   "sequencial_titulo_pagar"};
}

void OcorrenciasTitulo::MontaConsulta() {
    Q_HistoricoOcorrencia.Name = "Q_HistoricoOcorrencia";
    Q_HistoricoOcorrencia.SQL().SetText(std::string(kSqlOcorrencias));
    // The title key parameter is typed as Float to match how the title's sequential number is
    // bound elsewhere.
    Q_HistoricoOcorrencia.ParamByName("sequencial_titulo_pagar").SetDataType(db::FieldType::Float);
    Upd_HistoricoOcorrencia.InsertSQL().SetText(std::string(kSqlInsere));
    Upd_HistoricoOcorrencia.ModifySQL().SetText(std::string(kSqlModifica));
    Upd_HistoricoOcorrencia.DeleteSQL().SetText(std::string(kSqlExclui));
    // With cached updates on, writes go through the three statements above rather than through the
    // query's own SQL.
    Q_HistoricoOcorrencia.SetCachedUpdates(true);
    Q_HistoricoOcorrencia.SetUpdateObject(&Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia.AfterInsert = [this](db::Query& q) { Q_HistoricoOcorrenciaAfterInsert(q); };
    Q_HistoricoOcorrencia.BeforePost = [this](db::Query& q) { Q_HistoricoOcorrenciaBeforePost(q); };
    Q_HistoricoOcorrencia.AfterPost = [this](db::Query& q) { Q_HistoricoOcorrenciaAfterPost(q); };
    Q_HistoricoOcorrencia.BeforeDelete = [this](db::Query& q) { Q_HistoricoOcorrenciaBeforeDelete(q); };
}

// Builds a read-only grid whose columns are the query's display aliases. It is placed at the top
// of `TabSheet5` with stretch 1, but only when that tab uses a box layout.
void OcorrenciasTitulo::MontaGrade() {
    DS_HistoricoOcorrencia = new ui::DataSource(this, &Q_HistoricoOcorrencia);
    DBGrid4 = new ui::DBGrid(detalhe_->TabSheet5);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->SetDataSource(DS_HistoricoOcorrencia);
    DBGrid4->setReadOnly(true);
    DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    const std::pair<const char*, const char*> colunas[] = {
        {"ID_HISTORICO_OCORRENCIA", "Id"},    {"DATA", "Data"},           {"USUARIO", "Usuário"},
        {"ID_OCORRENCIA_PAGAR", "Ocorrência"}, {"DESCRICAO_OCORRENCIA", "Descrição"},
        {"COMPLEMENTO_MOSTRAR", "Complemento"},       {"OBSERVACAO_MOSTRAR", "Observação"}};
    for (const auto& [campo, titulo] : colunas)
        DBGrid4->Model()->addColumn(ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(titulo)));
    if (auto* caixa = qobject_cast<QBoxLayout*>(detalhe_->TabSheet5->layout())) caixa->insertWidget(0, DBGrid4, 1);
    PopupMenu4 = new QMenu(DBGrid4);
    // Each entry presses its button, so it runs only while the button is enabled, and shows that state.
    const std::pair<QAction*, QAbstractButton*> entradas[] = {
        {PopupMenu4->addAction(QStringLiteral("Adiciona")), detalhe_->b_add_ocorrencia},
        {PopupMenu4->addAction(QStringLiteral("Exclui")), detalhe_->b_del_ocorrencia}};
    for (const auto& [entrada, botao] : entradas) {
        connect(entrada, &QAction::triggered, botao, &QAbstractButton::click);
        connect(PopupMenu4, &QMenu::aboutToShow, entrada,
                [entrada = entrada, botao = botao] { entrada->setEnabled(botao->isEnabled()); });
    }
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu4->popup(DBGrid4->viewport()->mapToGlobal(p)); });
    connect(DBGrid4, &QAbstractItemView::clicked, this,
            ui::guard(this, [this](const QModelIndex& celula) { DBGrid4CellClick(celula.column()); }));
}

// Only a click on the description column opens the observation. The text shown is the first 250
// characters, as `observacao_mostrar` cuts it in SQL.
void OcorrenciasTitulo::DBGrid4CellClick(int coluna) {
    if (coluna != kColunaDescricao || !Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
    const std::string observacao = Q_HistoricoOcorrencia.FieldByName("OBSERVACAO_MOSTRAR").AsString();
    if (observacao.empty()) return;
    {
        // The window sits in its own block, so it is closed and destroyed before the row is put
        // into editing.
        TF_Titulo_Pagar_Ocorrencia janela(detalhe_);
        janela.mObservacao->appendPlainText(ui::toQ(observacao));
        ui::dialogs().execModal(janela);
    }
    // A view's rows are read-only and stay as they are.
    if (Q_HistoricoOcorrencia.State() == db::DataSetState::Browse && !Q_HistoricoOcorrencia.ReadOnly())
        Q_HistoricoOcorrencia.Edit();
}

// Saves the title only while it is still open, meaning no `DATA_BAIXA`, and already in Edit. A
// settled title is left untouched.
void OcorrenciasTitulo::GravaTituloAberto() {
    db::Query& titulo = *detalhe_->MainTable;
    if (titulo.FieldByName("DATA_BAIXA").IsNull() && titulo.State() == db::DataSetState::Edit) GravaTitulo();
}

// After saving, the title returns to Edit so the form stays editable.
void OcorrenciasTitulo::GravaTitulo() {
    detalhe_->Grava();
    detalhe_->MainTable->Edit();
}

// Reloads the title, which may have changed through its occurrences. It puts the title back into
// editing unless it already is.
void OcorrenciasTitulo::Reabre() {
    detalhe_->RecarregaTitulo();
    db::Query& titulo = *detalhe_->MainTable;
    if (!EmEdicao(titulo)) titulo.Edit();
}

// A title still being inserted has no saved key yet. It is saved first, because
// `Q_HistoricoOcorrenciaAfterInsert` copies `SEQUENCIAL_TITULO_PAGAR` into the new row.
void OcorrenciasTitulo::b_add_ocorrenciaClick() {
    db::Query& titulo = *detalhe_->MainTable;
    GravaTituloAberto();
    if (titulo.State() == db::DataSetState::Insert) GravaTitulo();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    Reabre();
    // The rows are reopened with the key the reloaded title holds, so the new occurrence appears.
    Q_HistoricoOcorrencia.Close();
    Q_HistoricoOcorrencia.ParamByName("sequencial_titulo_pagar").SetValue(titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
    Q_HistoricoOcorrencia.Open();
}

// The checks run cheapest and most general first: an empty list, the employee's right to delete,
// then the user's right on the occurrence type. Only after that is the title saved and the
// logistics origin checked. Each refusal goes through `MostraEPara`.
void OcorrenciasTitulo::b_del_ocorrenciaClick() {
    if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
    db::Query direitos(kDataBase);
    direitos.Name = "Q_DireitoExcluirOcorrencia";
    direitos.SQL().SetText(std::string(kSqlDireitos));
    direitos.ParamByName("id_ocorrencia_pagar").SetValue(Q_HistoricoOcorrencia.FieldByName("ID_OCORRENCIA_PAGAR").AsValue());
    direitos.ParamByName("usuario").SetAsString(ui::fromQ(UsuarioBanco()));
    direitos.Open();
    if (direitos.FieldByName("PERMITE_EXCLUIR_OCORRENCIA").AsInteger() == 0) MostraEPara(ui::MessageKind::Information, kO1);
    if (direitos.FieldByName("PERMISSAO_USUARIO").AsInteger() == 0)
        MostraEPara(ui::MessageKind::Error, QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco() +
                                                QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"));
    GravaTituloAberto();
    const db::Field& logistica = Q_HistoricoOcorrencia.FieldByName("ID_OCORRENCIA_LOGISTICA");
    // A row linked to a logistics occurrence with a positive id is refused here, because it is
    // deleted from that other screen.
    if (!logistica.IsNull() && logistica.AsFloat() > 0)
        MostraEPara(ui::MessageKind::Information,
                    QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                        ui::toQ(logistica.AsString()) +
                        QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."));
    // Whatever the answer or a refusal of the delete checks, the title is read again.
    try {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    } catch (...) {
        Reabre();
        throw;
    }
    Reabre();
}

// `DATA` is the server's date at midnight, while `DATA_CRIACAO` keeps the full server timestamp.
// The rows are ordered by `DATA_CRIACAO`, and the delete check compares against it.
void OcorrenciasTitulo::Q_HistoricoOcorrenciaAfterInsert(db::Query& q) {
    const QDateTime agora = DataHoraServidor();
    q.FieldByName("ID_HISTORICO_OCORRENCIA").SetAsFloat(ProximoSequencial("kavri_fin.sq_historico_ocorrencia"));
    q.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(detalhe_->MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
    q.FieldByName("USUARIO").SetAsString(ui::fromQ(UsuarioBanco()));
    q.FieldByName("DATA").SetValue(db::Value(ui::fromQDateTime(QDateTime(agora.date(), QTime()))));
    q.FieldByName("DATA_CRIACAO").SetValue(db::Value(ui::fromQDateTime(agora)));
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaBeforePost(db::Query& q) {
    // Focus goes back to `DBEdit1` only when it can take it, so that the user lands on the field
    // to correct.
    QWidget* tipo = F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1;
    const auto foca = [tipo] {
        if (tipo->isVisible() && tipo->isEnabled()) tipo->setFocus();
    };
    const TipoOcorrencia t = LeTipoOcorrencia(q.FieldByName("ID_OCORRENCIA_PAGAR").AsValue());
    // An occurrence type that does not exist passes this check. Only an existing type without
    // permission is refused.
    if (t.existe && !t.permitido) {
        foca();
        MostraEPara(ui::MessageKind::Error, TextoSemPermissaoTipo(t.descricao));
    }
    if (q.FieldByName("COMPLEMENTO").AsString().empty()) {
        foca();
        MostraEPara(ui::MessageKind::Warning, kO7);
    }
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaAfterPost(db::Query&) {
    // The log is built only when the detail form sits inside the title list. Otherwise nothing is
    // recorded.
    auto* lista = qobject_cast<TF_Titulo_Pagar*>(detalhe_->parentWidget());
    if (!lista) return;
    const db::Query& t = *detalhe_->MainTable;
    lista->Log = "Chave: " + TextoDe(t, "SEQUENCIAL_TITULO_PAGAR") + "; Emissao: " + TextoDe(t, "DATA_EMISSAO") +
                 "; Vencimento: " + TextoDe(t, "DATA_VENCIMENTO") + "; Valor: " + Valor(t, "VALOR") +
                 "; Baixa: " + TextoDe(t, "DATA_BAIXA") + "; Valor Pago: " + Valor(t, "VALOR_PAGO") +
                 "; Local de cobrança: " + TextoDe(t, "CODIGO_EMPRESA_LOCAL");
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaBeforeDelete(db::Query& q) {
    // A row that came from an entry note, has origin "A" and has an observation starting with
    // "(CVF)" is refused. `rfind` at position 0 tests the prefix.
    if (!q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() && q.FieldByName("ORIGEM").AsString() == "A" &&
        q.FieldByName("OBSERVACAO").AsString().rfind("(CVF)", 0) == 0)
        MostraEPara(ui::MessageKind::Error, kO4);
    db::Query tipo(kDataBase);
    tipo.Name = "Q_AtualizaTitulo";
    tipo.SQL().SetText(std::string(kSqlAtualizaTitulo));
    tipo.ParamByName("id_ocorrencia_pagar").SetValue(q.FieldByName("ID_OCORRENCIA_PAGAR").AsValue());
    tipo.Open();
    // Only occurrence types that update the title must be deleted in creation order. Any other
    // type, or an unknown one, passes.
    if (tipo.IsEmpty() || tipo.FieldByName("ATUALIZA_TITULO").AsInteger() != 1) return;
    db::Query ultima(kDataBase);
    ultima.Name = "Q_UltimaInstrucao";
    ultima.SQL().SetText(std::string(kSqlUltimaInstrucao));
    ultima.ParamByName("sequencial_titulo_pagar").SetValue(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
    ultima.Open();
    const db::Field& data = ultima.FieldByName("DATA_CRIACAO");
    // The latest creation time among the title's title-updating instructions must equal this
    // row's, compared as text. For example, with instructions created at 10:00 and 11:00, deleting
    // the 10:00 row is refused, while the 11:00 row may go.
    if (!data.IsNull() && data.AsString() != q.FieldByName("DATA_CRIACAO").AsString())
        MostraEPara(ui::MessageKind::Error, kO5);
}

}  // namespace kavri
