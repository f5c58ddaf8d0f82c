// The title editor's header: the lookup buttons with F3, the exit handlers of
// the header and "Documento" fields, the favoured party and the cost-split table.
#include <QFormLayout>
#include <QHBoxLayout>

#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Regras.h"
#include "db/Database.h"
#include "framework/Manipuladores.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/FocusEvents.h"

namespace kavri {
namespace {

// The discount's exits hand the focus on to the entry's next field; a clerk going back with Shift+Tab goes where he
// is going.
void passaFoco(QWidget* campo) {
    if (ui::FocusChangeReason() != Qt::BacktabFocusReason) campo->setFocus(Qt::OtherFocusReason);
}

// Lists only companies in the permitted-companies table, code first and name second. Both the
// company and the location lookups use it.
constexpr const char* kSqlEmpresas = R"(SELECT e.codigo_empresa AS "Código Empresa", e.razao_social AS "Razão Social"
  FROM kavri_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM kavri.empresas_permitidas p))";

constexpr const char* kSqlEspecies = R"(SELECT e.descricao AS "Descrição", e.codigo_especie AS "Código"
  FROM kavri_fin.especie_titulo e
 WHERE EXISTS (SELECT 1 FROM kavri_fin.especie_titulo_usuario u
                WHERE u.id_especie_titulo = e.sequencial_especie_titulo AND u.usuario = :usuario)
 ORDER BY e.descricao)";

// Returns the description only when the code exists and is linked to the given user, so both
// "unknown" and "not allowed" come back empty.
constexpr const char* kSqlEspecie = R"(/*PRG #4044*/
SELECT e.descricao
  FROM kavri_fin.especie_titulo e
 WHERE e.codigo_especie = :codigo_especie
   AND EXISTS (SELECT 1 FROM kavri_fin.especie_titulo_usuario u
                WHERE u.id_especie_titulo = e.sequencial_especie_titulo AND u.usuario = :usuario))";

// Only active suppliers ('A') whose entity exists in the entity view.
constexpr const char* kSqlFornecedores = R"(SELECT f.razao_social AS "Nome", f.codigo_fornecedor AS "Código",
       f.cgc AS "CNPJ", f.nome_fantasia AS "Nome Fantasia"
  FROM kavri_mat.fornecedor f
 WHERE f.situacao = 'A'
   AND EXISTS (SELECT 1 FROM kavri_ven.v_entidade v WHERE v.id_entidade = f.id_entidade))";

// The 'A' filter means an inactive supplier returns no row; the situation function's result is a
// separate status checked for "B".
constexpr const char* kSqlFornecedor = R"(/*PRG #4044*/
SELECT f.razao_social, f.cgc, f.tipo_pessoa, f.id_entidade,
       kavri_mat.situacao_fornecedor(f.codigo_fornecedor) AS situacao
  FROM kavri_mat.fornecedor f
 WHERE f.codigo_fornecedor = :codigo_fornecedor
   AND f.situacao = 'A')";

// A contract may carry titles of its own supplier, or of any supplier when it has none.
constexpr const char* kSqlContratos = R"(SELECT c.codigo_empresa AS "Empresa", c.id_contrato AS "Contrato",
       coalesce(c.codigo_fornecedor, tc.codigo_fornecedor_tit) AS "Fornecedor", c.data_emissao AS "Emissão",
       c.data_vencimento AS "Vencimento", c.valor AS "Valor"
  FROM kavri_fin.contrato c
  JOIN kavri_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
 WHERE tc.tipo IN ('FO', 'DP', 'CG')
   AND (c.codigo_fornecedor = :codigo_fornecedor OR c.codigo_fornecedor IS NULL)
 ORDER BY c.numero_contrato)";

// Uses the same contract types and supplier rule as the lookup list, so a contract picked from the
// list passes the exit check.
constexpr const char* kSqlContrato = R"(/*PRG #4044*/
SELECT 1
  FROM kavri_fin.contrato c
  JOIN kavri_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
 WHERE c.id_contrato::text = :id_contrato
   AND tc.tipo IN ('FO', 'DP', 'CG')
   AND (c.codigo_fornecedor = :codigo_fornecedor OR c.codigo_fornecedor IS NULL))";

// Enrollments of courses that belong to the bound company, ordered by student name and year.
constexpr const char* kSqlMatriculas = R"(SELECT m.id_matricula AS "Matricula", m.ano AS "Ano",
       p.id_pessoa AS "Código", p.nome AS "Aluno", m.situacao AS "Situação"
  FROM kavri_acad.matricula m
  JOIN kavri_acad.pessoa p ON p.id_pessoa = m.id_pessoa_contratante
  JOIN kavri_acad.serie s ON s.id_serie = m.id_serie
  JOIN kavri_acad.curso c ON c.id_curso = s.id_curso
 WHERE c.codigo_empresa = :codigo_empresa
 ORDER BY p.nome, m.ano)";

// The name filter comes from the :WordSearch parameter, matched with LIKE.
constexpr const char* kSqlBancos = R"(SELECT nome AS "Banco", codigo_banco AS "Código"
  FROM kavri_fin.banco
 WHERE nome LIKE :WordSearch)";

// The suppliers whose entity an account of the title's supplier's entity favours.
constexpr const char* kSqlFavorecidos = R"(SELECT DISTINCT f.codigo_fornecedor AS "Código", f.razao_social AS "Razão Social",
       c.conta || '-' || c.digito_conta AS "Conta", c.agencia || '-' || c.digito_agencia AS "Agência",
       f.cgc AS "CNPJ"
  FROM kavri_fin.conta_corrente_entidade c
  JOIN kavri_mat.fornecedor t ON t.id_entidade = c.id_entidade
  JOIN kavri_mat.fornecedor f ON f.id_entidade = c.id_entidade_favorecido
 WHERE t.codigo_fornecedor = :codigo_fornecedor)";

// The bank is a LEFT JOIN, so an account without a bank still returns a row with an empty bank
// name. ORDER BY with LIMIT 1 picks the earliest account when there are several to the same
// favoured party.
constexpr const char* kSqlFavorecido = R"(/*PRG #4044*/
SELECT f.id_entidade::text, f.razao_social::text, f.cgc::text, f.tipo_pessoa::text, c.codigo_banco::text,
       c.agencia::text, c.digito_agencia::text, c.conta::text, c.digito_conta::text, b.nome::text AS nome_banco,
       c.tipo_pessoa_favorecido::text
  FROM kavri_fin.conta_corrente_entidade c
  JOIN kavri_mat.fornecedor t ON t.id_entidade = c.id_entidade
  JOIN kavri_mat.fornecedor f ON f.id_entidade = c.id_entidade_favorecido
  LEFT JOIN kavri_fin.banco b ON b.codigo_banco = c.codigo_banco
 WHERE t.codigo_fornecedor = :codigo_fornecedor
   AND f.codigo_fornecedor = :codigo_favorecido
 ORDER BY c.id_conta_corrente_entidade
 LIMIT 1)";

constexpr const char* kSqlOrdensVenda = R"(SELECT descricao AS "Descrição", id_ordem_venda AS "Nº Orden de Venda",
       numero_referencia_frigorifico AS "N° Ref. Frigorífico", numero_referencia_cliente AS "N° Ref. Cliente"
  FROM kavri_ven.ordem_venda)";

constexpr const char* kSqlTabelasRateio = R"(SELECT id_tabela_rateio AS "Tabela", descricao AS "Descrição"
  FROM kavri_ger.tabela_rateio)";

// Called once per apply, inside the transaction handled in SpeedButton5Click, with the table id
// and the title key.
constexpr const char* kSqlRateio =
    "SELECT pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar)";

const QString kEspecieNaoPermitida =
    QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!");
const QString kFornecedorInativo = QStringLiteral(
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kDataDesconto = QStringLiteral(
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!");

// Null becomes an empty string, so callers treat "no value" and "not found" alike.
QString texto(const db::Value& v) { return db::IsNull(v) ? QString() : QString::fromStdString(db::ToText(v)); }

// Null counts as zero.
bool naoZero(const db::Field& f) { return !f.IsNull() && !f.AsMoney().IsZero(); }

// A whole number as the platform converts it; anything else raises its conversion error.
db::Value inteiro(const QString& textoCampo) {
    // Surrounding spaces are trimmed, so " 12 " gives 12, while empty text or "12a" raises the
    // error.
    bool ok = false;
    const qlonglong n = textoCampo.trimmed().toLongLong(&ok);
    if (!ok) db::ThrowInvalidValue(textoCampo.toStdString(), db::FieldType::Integer);
    return db::Value(std::int64_t(n));
}

// Whether the focus could go to the control now.
bool podeFocar(const QWidget* w) { return w->isEnabled() && w->isVisibleTo(w->window()); }

}  // namespace

// Builds the controls the form lacks, then the lookups, then the exit handlers. The order matters:
// the lookups for the favoured party, the sales order and the cost-split table are attached to
// widgets created in the first steps.
void TF_Titulo_Pagar_Detalhe::MontaPesquisas() {
    edtFavorecido = new ui::DBEdit(tbFavorecido);
    edtFavorecido->setObjectName(QStringLiteral("edtFavorecido"));
    edtFavorecido->SetDataSource(DS_TituloPagar);
    edtFavorecido->SetDataField(QStringLiteral("CODIGO_FAVORECIDO"));
    btnFavorecido = new QToolButton(tbFavorecido);
    btnFavorecido->setObjectName(QStringLiteral("btnFavorecido"));
    btnFavorecido->setText(QStringLiteral("..."));
    auto* favorecido = new QHBoxLayout;
    favorecido->addWidget(edtFavorecido);
    favorecido->addWidget(btnFavorecido);
    // The cast takes the panel's layout to be a form layout. Inserting at row 0 puts the favoured
    // party above the panel's other rows.
    static_cast<QFormLayout*>(tbFavorecido->layout())->insertRow(0, QStringLiteral("Favorecido"), favorecido);

    btnOrdemVenda = new QToolButton(pnlOrdemVenda);
    btnOrdemVenda->setObjectName(QStringLiteral("btnOrdemVenda"));
    btnOrdemVenda->setText(QStringLiteral("..."));
    pnlOrdemVenda->layout()->addWidget(btnOrdemVenda);

    Edit2 = new QLineEdit(Panel12);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    SpeedButton4 = new QToolButton(Panel12);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("..."));
    SpeedButton5 = new QToolButton(Panel12);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("Aplica"));
    Label44 = new QLabel(Panel12);
    Label44->setObjectName(QStringLiteral("Label44"));
    // The layout gets the widgets in this order, so the table code, its lookup button, the apply
    // button and the description label line up left to right.
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(Label44)})
        Panel12->layout()->addWidget(w);

    // Reads CODIGO_FORNECEDOR each time a lookup opens, not when the form is built, so the
    // contract and favoured-party lists follow the supplier currently on the title.
    const auto fornecedor = [this] { return Vinculos{{"codigo_fornecedor", MainTable->FieldByName("CODIGO_FORNECEDOR").AsValue()}}; };
    new TPesquisaCampo(DBEdit20, b_Empresa, PesquisaGlobal5(kSqlEmpresas, 1, 2, 1));
    // The user name is trimmed and upper-cased exactly as in DBEdit15Exit, so the list offered and
    // the check on exit agree about which species the user may pick.
    new TPesquisaCampo(DBEdit15, B_Especie, PesquisaGlobal(kSqlEspecies, 2, false, [] {
        return Vinculos{{"usuario", db::Value(UsuarioBanco().trimmed().toUpper().toStdString())}};
    }));
    new TPesquisaCampo(DBEdit2, b_Fornecedor, PesquisaGlobal5(kSqlFornecedores, 2, 1, 1));
    // The billing location picks from the same permitted-companies query as the company field.
    new TPesquisaCampo(DBEdit13, B_Local, PesquisaGlobal5(kSqlEmpresas, 1, 2, 1));
    auto* contrato = new TPesquisaCampo(DBEdit18, B_Contrato, PesquisaGlobal5(kSqlContratos, 2, 1, 1, fornecedor));
    // Only the contract and enrollment lookups turn this flag off in this method.
    contrato->ExecutaSaida = false;
    // The enrollment list is bound to the title's current CODIGO_EMPRESA, so a change of company
    // changes the enrollments offered.
    auto* matricula = new TPesquisaCampo(dbdtDocumento, b_Matricula, PesquisaGlobal5(kSqlMatriculas, 1, 1, 1, [this] {
        return Vinculos{{"codigo_empresa", MainTable->FieldByName("CODIGO_EMPRESA").AsValue()}};
    }));
    // F3 opens the enrollment lookup only while its button is enabled.
    matricula->CondicaoF3 = [this] { return b_Matricula->isEnabled(); };
    matricula->ExecutaSaida = false;
    new TPesquisaCampo(DBEdit10, b_Banco, PesquisaGlobal(kSqlBancos, 2, true));
    // The lookup is built and called on every open. Without a supplier an error is shown before
    // the query, whose only parameter is that supplier.
    auto* favorecidos = new TPesquisaCampo(edtFavorecido, btnFavorecido, [this, fornecedor] {
        if (MainTable->FieldByName("CODIGO_FORNECEDOR").IsNull())
            MostraEPara(ui::MessageKind::Error, QStringLiteral("Informe o Fornecedor!"));
        return PesquisaGlobal5(kSqlFavorecidos, 1, 2, 3, fornecedor)();
    });
    favorecidos->CondicaoF3 = [this] { return btnFavorecido->isEnabled(); };
    auto* ordem = new TPesquisaCampo(edtOrdemExp, btnOrdemVenda, PesquisaGlobal5(kSqlOrdensVenda, 2, 1, 1));
    ordem->CondicaoF3 = [this] { return btnOrdemVenda->isEnabled(); };
    auto* tabela = new TPesquisaCampo(Edit2, SpeedButton4, PesquisaGlobal5(kSqlTabelasRateio, 1, 2, 1));
    // On exit the label shows the table's description. Text that is not a whole number just
    // empties the label here, while SpeedButton5Click converts the same text through inteiro and
    // raises an error.
    tabela->Saida = [this] {
        bool ok = false;
        const qlonglong n = Edit2->text().trimmed().toLongLong(&ok);
        Label44->setText(ok ? texto(BuscaValor("kavri_ger.tabela_rateio", "descricao", "id_tabela_rateio", "",
                                               db::Value(std::int64_t(n))))
                            : QString());
    };
    Liga(SpeedButton5, this, &TF_Titulo_Pagar_Detalhe::SpeedButton5Click);

    // Exit handlers. DBDateEdit4 shares DBEdit8Exit, so leaving either the discount value or the
    // discount date checks the discount date against the due date.
    DBEdit20->OnExit = [this] { DBEdit20Exit(); };
    DBEdit13->OnExit = [this] { DBEdit13Exit(); };
    DBEdit15->OnExit = [this] { DBEdit15Exit(); };
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit18->OnExit = [this] { DBEdit18Exit(); };
    DBEdit10->OnExit = [this] { DBEdit10Exit(); };
    DBDateEdit2->OnExit = [this] { DBDateEdit2Exit(); };
    DBDateEdit3->OnExit = [this] { DBDateEdit3Exit(); };
    dbMultaPerc->OnExit = [this] { dbMultaPercExit(); };
    DBEdit8->OnExit = [this] { DBEdit8Exit(); };
    DBDateEdit4->OnExit = [this] { DBEdit8Exit(); };
    dbMoraPerc->OnExit = [this] { dbMoraPercExit(); };
    DBEdit9->OnExit = [this] { DBEdit9Exit(); };
    DBEdit12->OnExit = [this] { DBEdit12Exit(); };
    AdrockDBCalcEdit4->OnExit = [this] { AdrockDBCalcEdit4Exit(); };
    DBComboBox1->OnExit = [this] { DBComboBox1Exit(); };
    DBEdit16->OnExit = [this] { DBEdit16Exit(); };
    dbEdtTaxaBoleto->OnExit = [this] { dbEdtTaxaBoletoExit(); };
    edtFavorecido->OnExit = [this] { edtFavorecidoExit(); };
    edtOrdemExp->OnExit = [this] { edtOrdemExpExit(); };
}

// Blank text skips everything, so clearing the field leaves the old company name in place. inteiro
// raises on non-numeric text before the permission check. The name is then looked up from the
// CODIGO_EMPRESA field, not from the text.
void TF_Titulo_Pagar_Detalhe::DBEdit20Exit() {
    if (!Editando() || DBEdit20->text().trimmed().isEmpty()) return;
    VerificaEmpresaPermitida(inteiro(DBEdit20->text()), DBEdit20);
    DefineLocalCobranca();
    MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetAsString(texto(BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "",
                                      MainTable->FieldByName("CODIGO_EMPRESA").AsValue()))
                         .toStdString());
}

// The one converted value serves both the permission check and the name lookup. Blank text keeps
// the previous location name.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit() {
    if (!Editando() || DBEdit13->text().trimmed().isEmpty()) return;
    const db::Value local = inteiro(DBEdit13->text());
    VerificaEmpresaPermitida(local, DBEdit13);
    MainTable->FieldByName("RAZAO_SOCIAL_LOCAL")
        .SetAsString(texto(BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "", local)).toStdString());
}

// An empty description means either no row (unknown code, or not linked to this user) or a null
// description; both reject the code. The edit and both fields are cleared before ui::Abort, so the
// bad code does not stay on the record.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit() {
    if (!Editando() || DBEdit15->text().trimmed().isEmpty()) return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlEspecie);
    q.ParamByName("codigo_especie").SetValue(MainTable->FieldByName("CODIGO_ESPECIE").AsValue());
    q.ParamByName("usuario").SetAsString(UsuarioBanco().trimmed().toUpper().toStdString());
    q.Open();
    const QString descricao = q.IsEmpty() ? QString() : texto(q.FieldAt(0).AsValue());
    if (!descricao.isEmpty()) {
        MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO").SetAsString(descricao.toStdString());
        return;
    }
    ui::dialogs().message(ui::MessageKind::Information, kEspecieNaoPermitida);
    DBEdit15->clear();
    MainTable->FieldByName("CODIGO_ESPECIE").Clear();
    MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO").Clear();
    ui::Abort();
}

// Walks every character and replaces it in place. Code values in the first list become '.', and
// each range becomes the plain letter assigned to it. For example, a character with code 200
// becomes 'E' and one with code 64 becomes '.'. Anything else is kept, so the result always has
// the input's length.
QString TF_Titulo_Pagar_Detalhe::LimpaNumeroTitulo(const QString& numero) {
    QString limpo = numero;
    for (QChar& c : limpo) {
        const char16_t u = c.unicode();
        if (u == 36 || u == 64 || u == 94 || u == 96 || u == 126 || u == 170 || u == 180 || u == 186) c = u'.';
        else if (u >= 192 && u <= 196) c = u'A';
        else if (u >= 200 && u <= 203) c = u'E';
        else if (u >= 204 && u <= 207) c = u'I';
        else if (u >= 210 && u <= 214) c = u'O';
        else if (u >= 217 && u <= 220) c = u'U';
        else if (u >= 224 && u <= 228) c = u'a';
        else if (u >= 232 && u <= 235) c = u'e';
        else if (u >= 236 && u <= 239) c = u'i';
        else if (u >= 242 && u <= 246) c = u'o';
        else if (u >= 249 && u <= 252) c = u'u';
    }
    return limpo;
}

// Runs even on empty text, writing the cleaned text back over NUMERO_TITULO.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit() {
    if (!Editando()) return;
    MainTable->FieldByName("NUMERO_TITULO").SetAsString(LimpaNumeroTitulo(DBEdit1->text()).toStdString());
}

// The query only finds active suppliers ('A'). When there is no row, only the name is blanked; CGC
// and person type keep their previous values. The entity and blocked checks run after the fields
// are filled, so a rejected supplier's data stays on the record.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit() {
    if (!Editando() || DBEdit2->text().trimmed().isEmpty()) return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlFornecedor);
    q.ParamByName("codigo_fornecedor").SetValue(MainTable->FieldByName("CODIGO_FORNECEDOR").AsValue());
    q.Open();
    if (q.IsEmpty()) {
        MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("");
        return;
    }
    MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString(q.FieldByName("RAZAO_SOCIAL").AsString());
    MainTable->FieldByName("CGC_FORNECEDOR").SetValue(q.FieldByName("CGC").AsValue());
    MainTable->FieldByName("TIPO_PESSOA_FORNECEDOR").SetValue(q.FieldByName("TIPO_PESSOA").AsValue());
    const db::Field& entidade = q.FieldByName("ID_ENTIDADE");
    // A null entity skips the activity check; otherwise any result other than 1 is reported as
    // inactive.
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) != 1)
        MostraEPara(ui::MessageKind::Error, kFornecedorInativo);
    // SITUACAO comes from the supplier-situation function, not the 'A' column already filtered on,
    // so a supplier can pass the query and still be blocked here.
    if (q.FieldByName("SITUACAO").AsString() == "B") {
        ui::dialogs().message(ui::MessageKind::Warning,
                              QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                              ui::MessageButtons::Ok, QStringLiteral("Fornecedor bloqueado"));
        DBEdit2->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
}

// Unlike most handlers it does not test Editando. It only checks when the origin option selected
// has the value "T"; the ItemIndex test stops a read with no selection.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit() {
    if (RG_Origem->ItemIndex() < 0 || RG_Origem->Values.value(RG_Origem->ItemIndex()) != u"T" ||
        DBEdit18->text().trimmed().isEmpty())
        return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlContrato);
    // The contract id is compared as text in the query, so non-numeric input simply finds no
    // contract instead of raising a conversion error.
    q.ParamByName("id_contrato").SetAsString(DBEdit18->text().trimmed().toStdString());
    q.ParamByName("codigo_fornecedor").SetValue(MainTable->FieldByName("CODIGO_FORNECEDOR").AsValue());
    q.Open();
    if (!q.IsEmpty()) return;
    ui::dialogs().message(ui::MessageKind::Warning, QStringLiteral("Este contrato não pertence a este fornecedor !"));
    DBEdit18->setFocus(Qt::OtherFocusReason);
    ui::Abort();
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit() {
    if (!Editando() || DBEdit10->text().trimmed().isEmpty()) return;
    MainTable->FieldByName("NOME_BANCO")
        .SetAsString(texto(BuscaValor("kavri_fin.banco", "nome", "codigo_banco", "",
                                      MainTable->FieldByName("CODIGO_BANCO").AsValue()))
                         .toStdString());
}

// Fills the due date from DATA_VENCIMENTO_ORIGINAL only when the due date is empty and its edit
// could take the focus; a date already typed is never overwritten.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit() {
    if (!Editando() || !podeFocar(DBDateEdit3) || !MainTable->FieldByName("DATA_VENCIMENTO").IsNull()) return;
    const db::Field& original = MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL");
    if (original.IsNull()) return;  // the due-date edit would show the empty mask
    MainTable->FieldByName("DATA_VENCIMENTO").SetValue(original.AsValue());
}

// The discount may not run past the due date: the discount date is emptied.
static bool RecusaDataDesconto(TF_Titulo_Pagar_Detalhe& j) {
    const QDate vencimento = j.DBDateEdit3->Date();
    const QDate desconto = j.DBDateEdit4->Date();
    // Equal dates pass; only a discount date strictly after the due date is refused. Example: due
    // on the 10th and discount on the 11th triggers the message, while the 10th for both does not.
    // An invalid date on either side skips the check.
    if (!vencimento.isValid() || !desconto.isValid() || !(vencimento < desconto)) return false;
    ui::dialogs().message(ui::MessageKind::Information, kDataDesconto);
    // Fields can only be written outside Browse, so outside editing the message is shown but the
    // date stays.
    if (j.MainTable->State() != db::DataSetState::Browse) j.MainTable->FieldByName("DATA_DESCONTO").Clear();
    if (podeFocar(j.DBDateEdit4)) j.DBDateEdit4->setFocus(Qt::OtherFocusReason);
    return true;
}

// Checks even when not editing. An empty due date aborts before the discount check, so the
// discount rule is only tested against a real due date.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit() {
    if (MainTable->FieldByName("DATA_VENCIMENTO").IsNull()) {
        ui::dialogs().message(ui::MessageKind::Information, QStringLiteral("Atenção! Informe a data de vencimento! "));
        DBDateEdit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    RecusaDataDesconto(*this);
}

// A positive percentage recomputes MULTA from VALOR; zero or less leaves a typed MULTA as it is.
// The net value is recalculated either way.
void TF_Titulo_Pagar_Detalhe::dbMultaPercExit() {
    if (!Editando()) return;
    const db::Field& percentual = MainTable->FieldByName("JUROS_MULTA");
    if (percentual.AsMoney() > db::Money{})
        MainTable->FieldByName("MULTA").SetAsMoney(PercentualDe(percentual.AsMoney(), MainTable->FieldByName("VALOR").AsMoney()));
    Calcula_Valor_Liquido();
}

// After the daily mora is derived, a non-zero interest value is zeroed. With DBEdit12Exit this
// keeps daily mora and fixed interest apart: whichever field was left last wins.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit() {
    if (!Editando()) return;
    const db::Field& percentual = MainTable->FieldByName("JUROS_MORA");
    if (percentual.AsMoney() > db::Money{})
        MainTable->FieldByName("MORA_DIARIA")
            .SetAsMoney(PercentualDe(percentual.AsMoney(), MainTable->FieldByName("VALOR").AsMoney()));
    if (naoZero(MainTable->FieldByName("MORA_DIARIA")) && naoZero(MainTable->FieldByName("VALOR_JUROS")))
        MainTable->FieldByName("VALOR_JUROS").SetAsInteger(0);
    Calcula_Valor_Liquido();
}

// The reverse of dbMoraPercExit: a non-zero interest value clears both the daily mora and its
// percentage.
void TF_Titulo_Pagar_Detalhe::DBEdit12Exit() {
    if (!Editando()) return;
    if (naoZero(MainTable->FieldByName("VALOR_JUROS")) && naoZero(MainTable->FieldByName("MORA_DIARIA"))) {
        MainTable->FieldByName("MORA_DIARIA").SetAsInteger(0);
        MainTable->FieldByName("JUROS_MORA").SetAsInteger(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit() {
    if (Editando()) Calcula_Valor_Liquido();
}

// A non-zero discount enables the discount date and type and drops any daily discount, since the
// two are kept apart. A zero or null discount clears the date and disables both controls. The
// focus then moves to the matching next field unless the clerk is tabbing backwards.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit() {
    if (!Editando()) return;
    if (naoZero(MainTable->FieldByName("DESCONTO"))) {
        DBDateEdit4->setEnabled(true);
        DBComboBox1->setEnabled(true);
        Pinta(DBComboBox1, clWindow);
        passaFoco(DBComboBox1);
        if (naoZero(MainTable->FieldByName("DESCONTO_DIARIO"))) MainTable->FieldByName("DESCONTO_DIARIO").SetAsInteger(0);
    } else {
        MainTable->FieldByName("DATA_DESCONTO").Clear();
        DBDateEdit4->setEnabled(false);
        DBComboBox1->setEnabled(false);
        Pinta(DBComboBox1, clMenu);
        passaFoco(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

// Repeats the discount test for the type combo, so leaving it after zeroing the discount still
// clears and disables the date.
void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit() {
    if (!Editando()) return;
    if (naoZero(MainTable->FieldByName("DESCONTO"))) {
        DBDateEdit4->setEnabled(true);
        if (naoZero(MainTable->FieldByName("DESCONTO_DIARIO"))) MainTable->FieldByName("DESCONTO_DIARIO").SetAsInteger(0);
        passaFoco(DBDateEdit4);
    } else {
        MainTable->FieldByName("DATA_DESCONTO").Clear();
        DBDateEdit4->setEnabled(false);
        passaFoco(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

// Both must be positive: a daily discount then wipes the fixed discount and its date, which is the
// opposite of what AdrockDBCalcEdit4Exit does.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit() {
    if (!Editando()) return;
    if (MainTable->FieldByName("DESCONTO_DIARIO").AsMoney() > db::Money{} &&
        MainTable->FieldByName("DESCONTO").AsMoney() > db::Money{}) {
        MainTable->FieldByName("DESCONTO").SetAsInteger(0);
        MainTable->FieldByName("DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

// Serves both the discount value and the discount date edit.
void TF_Titulo_Pagar_Detalhe::DBEdit8Exit() {
    if (!Editando()) return;
    RecusaDataDesconto(*this);
    Calcula_Valor_Liquido();
}

// Only a non-zero fee triggers the recalculation, so clearing the fee to zero does not recompute
// the net value here.
void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit() {
    if (Editando() && naoZero(MainTable->FieldByName("TAXA_BOLETO"))) Calcula_Valor_Liquido();
}

// A null or zero favoured code skips the lookup. When there is no match, the five displayed fields
// are blanked and a warning is shown.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit() {
    if (!Editando() || !naoZero(MainTable->FieldByName("CODIGO_FAVORECIDO"))) return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlFavorecido);
    q.ParamByName("codigo_fornecedor").SetValue(MainTable->FieldByName("CODIGO_FORNECEDOR").AsValue());
    q.ParamByName("codigo_favorecido").SetValue(MainTable->FieldByName("CODIGO_FAVORECIDO").AsValue());
    q.Open();
    db::Query& t = *MainTable;
    if (q.IsEmpty()) {
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            t.FieldByName(c).SetAsString("");
        MostraEPara(ui::MessageKind::Warning, QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
    }
    // Every query column is cast to text, so reading them as strings gives their database text
    // form.
    const auto v = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    t.FieldByName("RAZAO_FAVORECIDO").SetAsString(v("RAZAO_SOCIAL"));
    t.FieldByName("CGC_FAVORECIDO").SetAsString(v("CGC"));
    // Display fields join code and digit with a dash. For example, agency "1234" with digit "5"
    // gives "1234-5"; a missing bank name leaves "341-".
    t.FieldByName("BANCO_FAV").SetAsString(v("CODIGO_BANCO") + "-" + v("NOME_BANCO"));
    t.FieldByName("CODIGO_AGENCIA_FAV").SetAsString(v("AGENCIA") + "-" + v("DIGITO_AGENCIA"));
    t.FieldByName("CONTA_CORRENTE_FAV").SetAsString(v("CONTA") + "-" + v("DIGITO_CONTA"));
    // The raw parts are also stored separately in the *_CCE fields, alongside the joined display
    // strings.
    t.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE").SetAsString(v("CODIGO_BANCO"));
    t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(v("TIPO_PESSOA_FAVORECIDO"));
    t.FieldByName("AGENCIA_FAVORECIDO_CCE").SetAsString(v("AGENCIA"));
    t.FieldByName("DIGITO_AGENCIA_CCE").SetAsString(v("DIGITO_AGENCIA"));
    t.FieldByName("CONTA_FAVORECIDO_CCE").SetAsString(v("CONTA"));
    t.FieldByName("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(v("DIGITO_CONTA"));
    MascaraFavorecido(v("TIPO_PESSOA_FAVORECIDO"));
}

// Only "J" gives the CNPJ label; any other value, including empty, gives CPF.
void TF_Titulo_Pagar_Detalhe::MascaraFavorecido(const std::string& tipo) {
    lblCNPJ->setText(tipo == "J" ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    // Closing before setting the parameter makes the reopen run with the new person type, so the
    // mask always matches the current favoured party.
    Q_Aux.Close();
    Q_Aux.ParamByName("tipo_entidade").SetAsString(tipo);
    Q_Aux.Open();
    CGC_FAVORECIDO->setInputMask(QString::fromStdString(Q_Aux.FieldByName("MASCARA").AsString()));
}

// Runs whether or not the record is being edited. Non-numeric or empty text clears the label
// rather than raising an error.
void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit() {
    bool ok = false;
    const qlonglong ordem = edtOrdemExp->text().trimmed().toLongLong(&ok);
    lblOrdemVenda->setText(ok ? texto(BuscaValor("kavri_ven.ordem_venda", "descricao", "id_ordem_venda", "",
                                                 db::Value(std::int64_t(ordem))))
                              : QString());
}

// Outside Insert, a changed VALOR or an open record with no DATA_BAIXA is saved first, so the
// split function sees the stored title. Editing is then resumed if the save left the record in
// Browse.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click() {
    db::Query& t = *MainTable;
    if (t.State() != db::DataSetState::Insert) {
        const db::Field& valor = t.FieldByName("VALOR");
        const bool valorAlterado = !db::SameValue(valor.AsValue(), valor.OldValue());
        if (valorAlterado || (t.State() == db::DataSetState::Edit && t.FieldByName("DATA_BAIXA").IsNull())) {
            Grava();
            if (t.State() == db::DataSetState::Browse) t.Edit();
        }
    }
    // The save above runs even when no table was given; only the split itself is skipped.
    if (Edit2->text().trimmed().isEmpty()) return;
    if (ui::dialogs().message(ui::MessageKind::Question,
                              QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                                  Label44->text() + QStringLiteral("?"),
                              ui::MessageButtons::YesNo) != ui::Answer::Yes)
        return;
    // Non-numeric table text raises here, after the clerk has already answered yes.
    const db::Value tabela = inteiro(Edit2->text());
    db::Database& base = *t.RequireDatabase();
    // Starts a transaction only if none is open, and only commits or rolls back one it started
    // itself. An outer transaction stays under its owner's control, and the error is passed on
    // either way.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        db::Query q(kDataBase);
        q.SQL().SetText(kSqlRateio);
        q.ParamByName("p_id_tabela_rateio").SetValue(tabela);
        q.ParamByName("p_sequencial_titulo_pagar").SetValue(Chave());
        q.Open();
        if (propria) base.Commit();
    } catch (...) {
        if (propria) base.Rollback();
        throw;
    }
    // Reopens the cost grid on the title's key so the rows the split function inserted appear.
    ReabreComChave(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
}

}  // namespace kavri
