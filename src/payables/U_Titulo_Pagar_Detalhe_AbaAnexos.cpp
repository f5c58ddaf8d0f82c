// The title editor's "Anexos" tab: the title's attachments, their buttons,
// the rows' rules, the file stored with its row in the save's transaction,
// and an attachment opened through a copy read on the second connection;
// the entry invoice's attachments from the "Nota Entrada" tab.
#include <QFile>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "CopiaAnexo.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Anexos.h"
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/GridColumn.h"

namespace kavri {
namespace {

// Loads the attachment rows of one title in id order, bound through SEQUENCIAL_TITULO_PAGAR; the
// ARQUIVO column is not selected, so the grid never holds file contents, and kSqlLeArquivo reads
// them only when a file is opened.
constexpr const char* kSqlAnexos = R"(/*PRG #4044*/
SELECT id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo
  FROM kavri_fin.titulo_pagar_anexos
 WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY id_titulo_pagar_anexos)";

constexpr const char* kSqlInsereAnexo = R"(/*PRG #4044*/
INSERT INTO kavri_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO))";

// The WHERE uses the OLD_ value of the id, so the row is still found even if the posted record
// carries a different id.
constexpr const char* kSqlAlteraAnexo = R"(/*PRG #4044*/
UPDATE kavri_fin.titulo_pagar_anexos
   SET id_titulo_pagar_anexos = :ID_TITULO_PAGAR_ANEXOS, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR,
       descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO
 WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS)";

constexpr const char* kSqlExcluiAnexo = R"(/*PRG #4044*/
DELETE FROM kavri_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS)";

// Writes only the file bytes, keyed by id, after the row itself has been applied in
// Q_TituloPagarAnexosAfterPost.
constexpr const char* kSqlGravaArquivo = R"(/*PRG #4044*/
UPDATE kavri_fin.titulo_pagar_anexos SET arquivo = :ARQUIVO WHERE id_titulo_pagar_anexos = :ID_TITULO_PAGAR_ANEXOS)";

// Reads the stored name and bytes of one attachment; it runs on the second connection under the
// name "Data_Anexos", not on kDataBase.
constexpr const char* kSqlLeArquivo =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM KAVRI_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = "
    ":ID_TITULO_PAGAR_ANEXOS";

const QString kSemArquivo =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
const QString kSemDescricao =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
const QString kNotaSemAnexos = QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");

// Each button is parented to the given widget, so Qt's parent ownership deletes it with the tab.
QToolButton* botao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    b->setToolTip(dica);
    return b;
}

// Reads the whole file into memory; a failed open or a read error throws runtime_error carrying
// the path and Qt's error text, while an empty file yields empty bytes without error.
db::Bytes LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível ler o arquivo " + caminho.toStdString() + ": " +
                                 f.errorString().toStdString());
    const QByteArray dados = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error("Não foi possível ler o arquivo " + caminho.toStdString() + ": " +
                                 f.errorString().toStdString());
    return db::Bytes(dados.begin(), dados.end());
}

}  // namespace

// Cached updates hold inserts, changes and deletes in the query until ApplyUpdates runs in
// AfterPost, and the update object supplies the three statements that ApplyUpdates executes.
void TF_Titulo_Pagar_Detalhe::MontaAnexos() {
    Q_TituloPagarAnexos.Name = "Q_TituloPagarAnexos";
    Q_TituloPagarAnexos.SetDatabaseName(kDataBase);
    Q_TituloPagarAnexos.SQL().SetText(kSqlAnexos);
    Q_TituloPagarAnexos.SetCachedUpdates(true);
    UPD_TituloPagarAnexos.InsertSQL().SetText(kSqlInsereAnexo);
    UPD_TituloPagarAnexos.ModifySQL().SetText(kSqlAlteraAnexo);
    UPD_TituloPagarAnexos.DeleteSQL().SetText(kSqlExcluiAnexo);
    Q_TituloPagarAnexos.SetUpdateObject(&UPD_TituloPagarAnexos);
    Q_TituloPagarAnexos.AfterOpen = [this](db::Query&) { Q_TituloPagarAnexosAfterOpen(); };
    Q_TituloPagarAnexos.AfterInsert = [this](db::Query&) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos.BeforePost = [this](db::Query&) { Q_TituloPagarAnexosBeforePost(); };
    Q_TituloPagarAnexos.AfterPost = [this](db::Query&) { Q_TituloPagarAnexosAfterPost(); };
    DS_TituloPagarAnexos = new ui::DataSource(this, &Q_TituloPagarAnexos);
    ConsultasDoTitulo[cpTituloPagarAnexos] = {&Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR"};

    cxGridAnexos->SetDataSource(DS_TituloPagarAnexos);
    // The grid itself is read-only: rows are only added or changed through the attachment window
    // opened by the buttons.
    cxGridAnexos->setReadOnly(true);
    cxGridAnexos->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridAnexos->Model()->addColumn(ui::ColumnOf(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")));
    cxGridAnexos->Model()->addColumn(ui::ColumnOf(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")));
    auto* botoes = new QHBoxLayout;
    B_AdicionaAnexos = botao(tabAnexos, "B_AdicionaAnexos", QStringLiteral("&Adiciona"), QStringLiteral("Adiciona Anexo"));
    B_ModificaAnexos = botao(tabAnexos, "B_ModificaAnexos", QStringLiteral("&Modifica"), QStringLiteral("Modifica Anexo"));
    B_ExcluiAnexos = botao(tabAnexos, "B_ExcluiAnexos", QStringLiteral("E&xclui   "), QStringLiteral("Exclui Anexo"));
    for (QToolButton* b : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos}) botoes->addWidget(b);
    botoes->addStretch();
    // The static_cast requires tabAnexos to already have a QVBoxLayout; with any other layout this
    // line is undefined behaviour.
    static_cast<QVBoxLayout*>(tabAnexos->layout())->addLayout(botoes);
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(this, DS_TituloPagarAnexos);
    // Binds each button to its action and shortcut: Insert adds, Alt+Return modifies, Ctrl+Delete
    // removes.
    LigaComandosDaGrade(
        cxGridAnexos,
        {{B_AdicionaAnexos, &AdicionaAnexo1, "AdicionaAnexo1", QStringLiteral("&Adiciona"), Qt::Key_Insert,
          &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick},
         {B_ModificaAnexos, &ModificaAnexo1, "ModificaAnexo1", QStringLiteral("&Modifica"), Qt::ALT | Qt::Key_Return,
          &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick},
         {B_ExcluiAnexos, &ExcluiAnexo1, "ExcluiAnexo1", QStringLiteral("&Exclui"), Qt::CTRL | Qt::Key_Delete,
          &TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick}});
    ui::connectGuarded(cxGridAnexos, &QAbstractItemView::doubleClicked, this, [this] { B_ModificaAnexosClick(); });
    // Only a click on the file-name column opens the file; clicks on the other columns just select
    // the row.
    ui::connectGuarded(cxGridAnexos, &QAbstractItemView::clicked, this, [this](const QModelIndex& celula) {
        if (celula.column() == cxGridAnexos->Model()->columnByField(QStringLiteral("NOME_ARQUIVO")))
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    });
    // The button state is recomputed every time the tab becomes current, not only when the query
    // opens.
    ui::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tabAnexos) tabAnexosShow();
    });
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen() {
    // Modify and Delete need at least one row and an editor that is not in view mode (consulta_).
    const bool linhas = !Q_TituloPagarAnexos.IsEmpty() && !consulta_;
    B_ModificaAnexos->setEnabled(linhas);
    B_ExcluiAnexos->setEnabled(linhas);
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow() {
    // A view only reads the attachments: it adds, changes and removes none.
    const bool linhas = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty() && !consulta_;
    B_AdicionaAnexos->setEnabled(!consulta_);
    AdicionaAnexo1->setEnabled(!consulta_);
    for (QWidget* b : std::initializer_list<QWidget*>{B_ModificaAnexos, B_ExcluiAnexos}) b->setEnabled(linhas);
    for (QAction* a : {ModificaAnexo1, ExcluiAnexo1}) a->setEnabled(linhas);
}

void TF_Titulo_Pagar_Detalhe::ReabreAnexos() {
    ReabreComChave(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
}

void TF_Titulo_Pagar_Detalhe::GravaTituloNovo() {
    // Only a title still in Insert state is saved, so the new attachment row has a stored parent
    // key; the title is then put back into Edit so the user can go on changing it.
    if (MainTable->State() != db::DataSetState::Insert) return;
    Grava();
    MainTable->Edit();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick() {
    // Order matters here: save a new title, open the query if it is closed, then open the window
    // for a new row; the grid is reopened afterwards whether or not a row was added.
    if (B_AdicionaAnexos->isEnabled() && Editando()) {
        GravaTituloNovo();
        if (!Q_TituloPagarAnexos.Active()) ReabreAnexos();
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
    if (!Editando()) MainTable->Edit();
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick() {
    // Repeats the enabled check because the shortcut and the double-click can reach this method
    // directly.
    if (!B_ModificaAnexos->isEnabled() || Q_TituloPagarAnexos.IsEmpty()) return;
    GravaTituloNovo();
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick() {
    if (!B_ExcluiAnexos->isEnabled() || Q_TituloPagarAnexos.IsEmpty()) return;
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert() {
    // The new row takes its id from the sequence and its parent key from Chave() before the user
    // types anything.
    Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS")
        .SetAsFloat(ProximoSequencial("kavri_fin.sq_titulo_pagar_anexos"));
    Q_TituloPagarAnexos.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Chave());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost() {
    // A row needs both a file name and a description; each missing one is reported as an error
    // through MostraEPara.
    if (Q_TituloPagarAnexos.FieldByName("NOME_ARQUIVO").AsString().empty())
        MostraEPara(ui::MessageKind::Error, kSemArquivo);
    if (Q_TituloPagarAnexos.FieldByName("DESCRICAO").AsString().empty())
        MostraEPara(ui::MessageKind::Error, kSemDescricao);
}

// Runs inside the attachment window's save: the row and its file are committed or rolled back together.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost() {
    // ApplyUpdates must run first so that the row exists in the database before the UPDATE writes
    // its file. An empty arquivoAnexado, for example when only the description changed, leaves the
    // stored file untouched.
    Q_TituloPagarAnexos.ApplyUpdates();
    const QString& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    if (arquivo.isEmpty()) return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlGravaArquivo);
    q.ParamByName("ARQUIVO").SetAsBytes(LeArquivo(arquivo));
    q.ParamByName("ID_TITULO_PAGAR_ANEXOS").SetValue(Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS").AsValue());
    q.ExecSQL();
    // Zero affected rows means the row was not there to receive the file; the throw aborts the
    // save.
    if (q.RowsAffected() != 1) throw std::runtime_error("O anexo não foi encontrado para gravar o arquivo.");
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick() {
    // A closed or empty grid has nothing to open.
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
    // Closed first so that the copied parameters take effect on the next Open.
    DB_Anexos.Close();
    // The main connection's parameters, copied in memory only.
    const db::Database* principal = db::Database::FindByAlias(kDataBase);
    if (!principal) throw std::runtime_error("Banco de dados principal não encontrado.");
    // Copies the four connection parameters from the main connection onto DB_Anexos.
    for (const char* nome : {"SERVER NAME", "DEFAULT COMPANY", "USER NAME", "PASSWORD"})
        DB_Anexos.Params().SetValue(nome, principal->Params().Value(nome));
    // The guard closes DB_Anexos on every exit, including a throw from the query or from
    // AbreCopiaAnexo.
    const auto fecha = qScopeGuard([this] { DB_Anexos.Close(); });
    DB_Anexos.Open();
    db::Query q("Data_Anexos");
    q.SQL().SetText(kSqlLeArquivo);
    q.ParamByName("ID_TITULO_PAGAR_ANEXOS").SetValue(Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS").AsValue());
    q.Open();
    // The row can vanish between loading the grid and this read, for example if it was deleted
    // elsewhere.
    if (q.IsEmpty()) throw std::runtime_error("O anexo não foi encontrado.");
    AbreCopiaAnexo(ui::toQ(q.FieldByName("NOME_ARQUIVO").AsString()), q.FieldByName("ARQUIVO").AsBytes());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick() {
    // The enabled check also covers calls that come through the shortcut.
    if (!B_AnexosNotaEntrada->isEnabled()) return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada janela(this);
    // Loads the attachments of the current entry invoice; if there are none, only a warning is
    // shown and the window never opens.
    janela.Abre(Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsValue());
    if (janela.Q_NotaEntradaAnexos.IsEmpty()) {
        ui::dialogs().message(ui::MessageKind::Warning, kNotaSemAnexos);
        return;
    }
    // The window is a stack object, so it is destroyed when the modal run returns.
    ui::dialogs().execModal(janela);
}

}  // namespace kavri
