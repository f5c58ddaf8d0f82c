/*
 * Builds the bank list on the entry-grid base form. It gives MainTable its select and
 * UPD_MainTable its insert, update and delete statements, and hooks BeforePost to fill the account
 * key. It lays out a read-only grid over DS_MainTable and hands new, change and delete to the
 * owned detail window, which shares the same query. Localiza re-reads the list after the base
 * form's own step.
 */
#include "U_Banco.h"

#include <QVBoxLayout>

#include "ContaBanco.h"
#include "U_BancoDetalhe.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

// The LEFT JOIN keeps banks with no default account, their NUMERO_CONTA null; MainTableBeforePost
// reads that column to find the account key.
constexpr const char* kSqlBanco = R"(SELECT b.codigo_banco, b.nome, b.home_page,
       b.quantidade_linhas, b.largura, b.impressao_oitavos, b.quantidade_cheques,
       b.linha_valor, b.linha_extenso1, b.linha_extenso2, b.linha_nominal, b.linha_data, b.linha_ano,
       b.coluna_valor, b.coluna_extenso1, b.coluna_extenso2, b.coluna_nominal, b.coluna_data, b.coluna_ano,
       b.coluna_valor_cheque2, b.coluna_extenso1_cheque2, b.coluna_extenso2_cheque2,
       b.coluna_nominal_cheque2, b.coluna_data_cheque2, b.coluna_ano_cheque2,
       b.coluna_valor_cheque3, b.coluna_extenso1_cheque3, b.coluna_extenso2_cheque3,
       b.coluna_nominal_cheque3, b.coluna_data_cheque3, b.coluna_ano_cheque3,
       b.sequencial_conta_corrente, b.procedure_imprime_boleto,
       b.taxa, b.endereco, b.cidade, b.cep, b.sequencial_conta_garantida, b.incide_fluxo, b.sequencial_conta_cobranca,
       c.numero_conta, c.nome AS nome_conta_corrente
  FROM kavri_fin.banco b
  LEFT JOIN kavri_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY codigo_banco)";

// Every cheque position left empty is stored as 0, the cheques per sheet as 1.
constexpr const char* kSqlInsereBanco = R"(INSERT INTO kavri_fin.banco
  (codigo_banco, nome, home_page, quantidade_linhas, largura, impressao_oitavos, quantidade_cheques,
   linha_valor, linha_extenso1, linha_extenso2, linha_nominal, linha_data, linha_ano,
   coluna_valor, coluna_extenso1, coluna_extenso2, coluna_nominal, coluna_data, coluna_ano,
   coluna_valor_cheque2, coluna_extenso1_cheque2, coluna_extenso2_cheque2,
   coluna_nominal_cheque2, coluna_data_cheque2, coluna_ano_cheque2,
   coluna_valor_cheque3, coluna_extenso1_cheque3, coluna_extenso2_cheque3,
   coluna_nominal_cheque3, coluna_data_cheque3, coluna_ano_cheque3,
   sequencial_conta_corrente, procedure_imprime_boleto)
VALUES
  (:codigo_banco, :nome, :home_page, coalesce(:quantidade_linhas::numeric, 0), coalesce(:largura::numeric, 0),
   coalesce(:impressao_oitavos::numeric, 0), coalesce(:quantidade_cheques::numeric, 1),
   coalesce(:linha_valor::numeric, 0), coalesce(:linha_extenso1::numeric, 0), coalesce(:linha_extenso2::numeric, 0),
   coalesce(:linha_nominal::numeric, 0), coalesce(:linha_data::numeric, 0), coalesce(:linha_ano::numeric, 0),
   coalesce(:coluna_valor::numeric, 0), coalesce(:coluna_extenso1::numeric, 0), coalesce(:coluna_extenso2::numeric, 0),
   coalesce(:coluna_nominal::numeric, 0), coalesce(:coluna_data::numeric, 0), coalesce(:coluna_ano::numeric, 0),
   coalesce(:coluna_valor_cheque2::numeric, 0), coalesce(:coluna_extenso1_cheque2::numeric, 0),
   coalesce(:coluna_extenso2_cheque2::numeric, 0), coalesce(:coluna_nominal_cheque2::numeric, 0),
   coalesce(:coluna_data_cheque2::numeric, 0), coalesce(:coluna_ano_cheque2::numeric, 0),
   coalesce(:coluna_valor_cheque3::numeric, 0), coalesce(:coluna_extenso1_cheque3::numeric, 0),
   coalesce(:coluna_extenso2_cheque3::numeric, 0), coalesce(:coluna_nominal_cheque3::numeric, 0),
   coalesce(:coluna_data_cheque3::numeric, 0), coalesce(:coluna_ano_cheque3::numeric, 0),
   :sequencial_conta_corrente, :procedure_imprime_boleto))";

// By the code as read, so that the code itself can change.
constexpr const char* kSqlAlteraBanco = R"(UPDATE kavri_fin.banco
   SET codigo_banco = :codigo_banco, nome = :nome, home_page = :home_page,
       quantidade_linhas = :quantidade_linhas, largura = :largura, impressao_oitavos = :impressao_oitavos,
       quantidade_cheques = :quantidade_cheques,
       linha_valor = :linha_valor, linha_extenso1 = :linha_extenso1, linha_extenso2 = :linha_extenso2,
       linha_nominal = :linha_nominal, linha_data = :linha_data, linha_ano = :linha_ano,
       coluna_valor = :coluna_valor, coluna_extenso1 = :coluna_extenso1, coluna_extenso2 = :coluna_extenso2,
       coluna_nominal = :coluna_nominal, coluna_data = :coluna_data, coluna_ano = :coluna_ano,
       coluna_valor_cheque2 = :coluna_valor_cheque2, coluna_extenso1_cheque2 = :coluna_extenso1_cheque2,
       coluna_extenso2_cheque2 = :coluna_extenso2_cheque2, coluna_nominal_cheque2 = :coluna_nominal_cheque2,
       coluna_data_cheque2 = :coluna_data_cheque2, coluna_ano_cheque2 = :coluna_ano_cheque2,
       coluna_valor_cheque3 = :coluna_valor_cheque3, coluna_extenso1_cheque3 = :coluna_extenso1_cheque3,
       coluna_extenso2_cheque3 = :coluna_extenso2_cheque3, coluna_nominal_cheque3 = :coluna_nominal_cheque3,
       coluna_data_cheque3 = :coluna_data_cheque3, coluna_ano_cheque3 = :coluna_ano_cheque3,
       sequencial_conta_corrente = :sequencial_conta_corrente, procedure_imprime_boleto = :procedure_imprime_boleto
 WHERE codigo_banco = :OLD_codigo_banco)";

// The code as read identifies the row, so the row deleted is the one loaded even if its code field
// was edited.
constexpr const char* kSqlExcluiBanco = "DELETE FROM kavri_fin.banco WHERE codigo_banco = :OLD_codigo_banco";

}  // namespace

TF_Banco::TF_Banco(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_Banco"));
    setWindowTitle(QStringLiteral("Banco"));
    resize(620, 420);

    // The statements are set before the query is opened anywhere.
    MainTable.SQL().SetText(kSqlBanco);
    UPD_MainTable.InsertSQL().SetText(kSqlInsereBanco);
    UPD_MainTable.ModifySQL().SetText(kSqlAlteraBanco);
    UPD_MainTable.DeleteSQL().SetText(kSqlExcluiBanco);
    // Runs on every post of MainTable, whether it is an insert or a change.
    MainTable.BeforePost = [this](db::Query& q) { MainTableBeforePost(q); };

    // The base form's filter button and filter are hidden, so the list always shows every bank.
    B_Filtro->hide();
    Filtro1->setVisible(false);
    // Read-only: rows change only through the detail window.
    DBGrid1 = new ui::DBGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    // Upper-case field names match the query's fields, as FieldByName reads them.
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_BANCO", "Código"}, {"NOME", "Nome"}, {"HOME_PAGE", "Home Page"}};
    for (const auto& [campo, legenda] : colunas)
        DBGrid1->Model()->addColumn(ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(legenda)));
    // The widths go by position in colunas: code 60, name 280, home page 220.
    DBGrid1->setColumnWidth(0, 60);
    DBGrid1->setColumnWidth(1, 280);
    DBGrid1->setColumnWidth(2, 220);
    // No margins, so the grid fills the client panel.
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid1);
    Grid = DBGrid1;

    // A double-click acts as Altera only while that button is enabled, so it never edits when
    // Altera is disabled.
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled()) B_AlteraClick();
    });
    ui::connectGuarded(DBGrid1, &ui::QueryTableView::TitleClick, this, [this](int c) { CliqueTitulo(DBGrid1, c); });

    // The detail window gets the same MainTable and DS_MainTable, so what it posts goes into this
    // list's query and grid.
    F_BancoDetalhe = new TF_BancoDetalhe(this, MainTable, DS_MainTable);
}

TF_Banco::~TF_Banco() {
    // Deleted here and the pointer nulled, so it is not used after destruction.
    delete F_BancoDetalhe;
    F_BancoDetalhe = nullptr;
}

// New, change and delete all act on MainTable through the detail window.
void TF_Banco::B_NovoClick() { F_BancoDetalhe->NovoRegistro(MainTable); }

void TF_Banco::B_AlteraClick() { F_BancoDetalhe->AlteraRegistro(MainTable); }

void TF_Banco::B_ExcluiClick() { F_BancoDetalhe->ExcluiRegistro(MainTable, true, 0); }

void TF_Banco::B_LocalizaClick() {
    // The base step runs first; Close then Open re-runs the select so the grid shows the rows
    // stored now.
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.Close();
    MainTable.Open();
}

// A found account overwrites SEQUENCIAL_CONTA_CORRENTE; with no match, or a null code or number,
// the key is left as it was. For example, bank 341 whose number matches accounts 7 and 9 gets key
// 7.
void TF_Banco::MainTableBeforePost(db::Query& q) {
    const auto conta = ContaDoBanco(q.FieldByName("CODIGO_BANCO").AsValue(), q.FieldByName("NUMERO_CONTA").AsValue());
    if (conta) q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta->sequencial);
}

}  // namespace kavri
