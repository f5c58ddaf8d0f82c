// The title editor's "Modalidade Pagamento" tab: the title's payment-modality
// rows and their totals, the payment-modality window that edits them, a new
// row's defaults, the portfolio value the rows leave, and the buttons.
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "TituloModalidadeConsulta.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "modality/ModalidadeTipos.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/EventGuard.h"
#include "ui/GridColumn.h"

namespace kavri {
namespace {

// The supplier's account type gives a new modality row its default TIPO_CONTA.
constexpr const char* kSqlTipoContaFornecedor = R"(/*PRG #4044*/
SELECT tipo_conta FROM kavri_mat.fornecedor WHERE codigo_fornecedor = :CODIGO_FORNECEDOR)";

QToolButton* botao(QWidget* pai, const char* nome, const QString& legenda) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    return b;
}

// Clamps a negative amount to zero: -50 gives 0, 30 gives 30.
db::Money positivo(db::Money m) { return m > db::Money{} ? m : db::Money{}; }

}  // namespace

// Each accessor forwards to the editor's own query, data source or flag, so the modality window
// works on the same rows as the grid.
db::Query& TOrigemTitulo::Q_Titulo_Modalidade() { return janela_.Q_Titulo_Modalidade; }
ui::DataSource* TOrigemTitulo::DS_Titulo_Modalidade() { return janela_.DS_Titulo_Modalidade; }
db::Query& TOrigemTitulo::Q_TituloPagar() { return *janela_.MainTable; }
ui::DataSource* TOrigemTitulo::DS_TituloPagar() { return janela_.DS_TituloPagar; }
int TOrigemTitulo::v_nota_entrada_fechado() const { return janela_.v_nota_entrada_fechado(); }

void TF_Titulo_Pagar_Detalhe::MontaModalidade() {
    MontaTituloModalidade(Q_Titulo_Modalidade, Upd_Titulo_Modalidade);
    Q_Total_Modalidade.Name = "Q_Total_Modalidade";
    Q_Total_Modalidade.SQL().SetText(kSqlTotalModalidade);
    // Both the rows query and the totals query run on the main database.
    for (db::Query* q : {&Q_Titulo_Modalidade, &Q_Total_Modalidade}) q->SetDatabaseName(kDataBase);
    Q_Titulo_Modalidade.AfterOpen = [this](db::Query&) { Q_Titulo_ModalidadeAfterOpen(); };
    Q_Titulo_Modalidade.AfterInsert = [this](db::Query&) { Q_Titulo_ModalidadeAfterInsert(); };
    Q_Titulo_Modalidade.BeforePost = [this](db::Query&) { Q_Titulo_ModalidadeBeforePost(); };
    DS_Titulo_Modalidade = new ui::DataSource(this, &Q_Titulo_Modalidade);
    ConsultasDoTitulo[cpTituloModalidade] = {&Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR"};

    auto* v = new QVBoxLayout(TabSheet4);
    DBGrid3 = new ui::DBGrid(TabSheet4);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->SetDataSource(DS_Titulo_Modalidade);
    DBGrid3->setReadOnly(true);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"CODIGO_BANCO_MODALIDADE", "Banco", 60},
        {"MODALIDADE_PAGAMENTO", "Modalidade", 90},
        {"DESCRICAO_MODALIDADE", "Descrição", 260},
        {"VALOR", "Valor", 90},
        {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 130},
        {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 140},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 55},
        {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 120},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito", 55}};
    // The description is as wide as the longest caption of the kind lists, with the cell's margins.
    int descricao = 0;
    // The Description column is as wide as the widest trimmed caption plus 16 pixels, and never
    // narrower than 260. For example, a widest caption of 300 px gives a column of 316.
    for (const QString& legenda : tipos::Legendas())
        descricao = std::max(descricao, DBGrid3->fontMetrics().horizontalAdvance(legenda.trimmed()) + 16);
    for (const auto& [campo, legenda, largura] : colunas) {
        ui::GridColumn coluna = ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(legenda));
        coluna.Width = std::string_view(campo) == "DESCRICAO_MODALIDADE" ? std::max(largura, descricao) : largura;
        DBGrid3->Model()->addColumn(coluna);
    }
    PoeGradeSobreBotoes(v, DBGrid3);
    auto* botoes = new QHBoxLayout;
    SpeedButton1 = botao(TabSheet4, "SpeedButton1", QStringLiteral("Ad&iciona"));
    SpeedButton2 = botao(TabSheet4, "SpeedButton2", QStringLiteral("&Modifica"));
    SpeedButton3 = botao(TabSheet4, "SpeedButton3", QStringLiteral("Excl&ui"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) botoes->addWidget(b);
    botoes->addStretch();
    v->addLayout(botoes);
    F_Titulo_Pagar_Detalhe_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(origemModalidade_, this);
    // Binds Insert to add, Return to modify and Ctrl+Delete to remove.
    LigaComandosDaGrade(DBGrid3, {{SpeedButton1, &AdicionaModalidade1, "AdicionaModalidade1", QStringLiteral("Ad&iciona"),
                                   Qt::Key_Insert, &TF_Titulo_Pagar_Detalhe::SpeedButton1Click},
                                  {SpeedButton2, &ModificaModalidade1, "ModificaModalidade1", QStringLiteral("&Modifica"),
                                   Qt::Key_Return, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click},
                                  {SpeedButton3, &ExcluiModalidade1, "ExcluiModalidade1", QStringLiteral("Excl&ui"),
                                   Qt::CTRL | Qt::Key_Delete, &TF_Titulo_Pagar_Detalhe::SpeedButton3Click}});
    // A double-click goes through DBGrid3DblClick, which opens the window only while Modify is
    // enabled.
    ui::connectGuarded(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { DBGrid3DblClick(); });
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() { FormDestroy(); }

// Released while the rows it is bound to still exist.
void TF_Titulo_Pagar_Detalhe::FormDestroy() {
    // Setting the pointer to null keeps a second FormDestroy call from deleting the window twice.
    delete F_Titulo_Pagar_Detalhe_Modalidade;
    F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// An entry-invoice title whose invoice has been entered: the invoice fixed how it is paid.
int TF_Titulo_Pagar_Detalhe::v_nota_entrada_fechado() const {
    // Returns 1 only when the title is open, its origin is "M", and at least one row of the
    // invoice query has a DATA_ENTRADA; every row is scanned. It returns 0 in all other cases.
    if (!MainTable || !MainTable->Active() || Origem() != u"M") return 0;
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return 0;
    const int entrada = Q_NotaEntrada.FieldByName("DATA_ENTRADA").Index();
    for (int r = 0; r < Q_NotaEntrada.RecordCount(); ++r)
        if (!db::IsNull(Q_NotaEntrada.ValueAt(r, entrada))) return 1;
    return 0;
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen() {
    for (const char* campo : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                              "VALOR_OUTRAS_ENTIDADES"})
        Q_Titulo_Modalidade.FieldByName(campo).DisplayFormat = "##,###,##0.00";
    // aPagar is the updated value minus what was paid without a modality, and lancado is the
    // launched total minus the rejected total. With 1000 updated, 200 paid without a modality and
    // 500 launched, Add stays enabled and VALOR_CARTEIRA becomes 300. With 900 launched the
    // difference is -100, so Add is disabled.
    const db::Money atualizado = CalculaValorAtualizado();
    const db::Money semModalidade = ValorBaixadoSemModalidade();
    ReabreBaixa(sql_baixa);
    const db::Money aPagar = atualizado - semModalidade;
    const bool linhas = !Q_Titulo_Modalidade.IsEmpty();
    const db::Money lancado = linhas ? Q_Titulo_Modalidade.FieldByName("VALOR_TOTAL_LANCADO").AsMoney() -
                                           Q_Titulo_Modalidade.FieldByName("VALOR_TOTAL_REJEITADO").AsMoney()
                                     : db::Money{};
    const bool adiciona = aPagar - lancado > db::Money{};
    SpeedButton1->setEnabled(adiciona);
    AdicionaModalidade1->setEnabled(adiciona);
    // The portfolio value is written only into a title being edited: a view writes nothing.
    if (MainTable->FieldByName("DATA_BAIXA").IsNull() && Editando() && !SomenteVisao() &&
        (!linhas || aPagar > db::Money{})) {
        MainTable->FieldByName("VALOR_CARTEIRA").SetAsMoney(positivo(linhas ? aPagar - lancado : aPagar));
        Calcula_Valor_Liquido();
        // Only a title in Edit state is saved here; a title in Insert state just keeps the
        // computed value.
        if (MainTable->State() == db::DataSetState::Edit) {
            // Inside the show, where no field was left, no exit handler runs. A title its own rules refuse
            // as stored (they said why) is still shown, the value kept for the user's save.
            try {
                GravaRegistro();
            } catch (const ui::SilentAbort&) {
            }
            // Whether the save succeeded or was refused, the title goes back into Edit.
            MainTable->Edit();
        }
    }
    // Once any modality row exists, the payee can no longer be changed.
    edtFavorecido->setEnabled(!linhas);
    btnFavorecido->setEnabled(!linhas);
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert() {
    db::Query& m = Q_Titulo_Modalidade;
    m.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(ProximoSequencial("kavri_fin.sq_titulo_pagar_modalidade"));
    m.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Chave());
    // A new row defaults to modality "01" with its description, zeroes three amounts and sets
    // index 1.
    m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
    m.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
    for (const char* campo : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        m.FieldByName(campo).SetAsInteger(0);
    m.FieldByName("CODIGO_INDICE").SetAsInteger(1);
    const db::Money coberto = ValorCobertoPorModalidades();
    // The default value is what the modalities do not yet cover. For example, 1000 updated with
    // 600 covered gives 400.
    m.FieldByName("VALOR").SetAsMoney(MainTable->FieldByName("VALOR_ATUALIZADO").AsMoney() - coberto);
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlTipoContaFornecedor);
    q.ParamByName("CODIGO_FORNECEDOR").SetValue(MainTable->FieldByName("CODIGO_FORNECEDOR").AsValue());
    q.Open();
    // The default is "2" only when the supplier is found and its TIPO_CONTA is "2"; a missing
    // supplier or any other value gives "1".
    const bool poupanca = !q.IsEmpty() && q.FieldByName("TIPO_CONTA").AsString() == "2";
    m.FieldByName("TIPO_CONTA").SetAsString(poupanca ? "2" : "1");
}

db::Money TF_Titulo_Pagar_Detalhe::ValorCobertoPorModalidades() {
    // The covered amount is the modality total minus the part already paid.
    ReabreComChave(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    return Q_Total_Modalidade.FieldByName("VALOR_TOTAL").AsMoney() -
           Q_Total_Modalidade.FieldByName("VALOR_MODALIDADE_BAIXADA").AsMoney();
}

void TF_Titulo_Pagar_Detalhe::ReabreModalidades() {
    ReabreComChave(Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click() {
    // Unlike the attachment tab, Add always saves the title, not only when it is new, and then
    // puts it back into Edit before opening the window.
    if (SpeedButton1->isEnabled() && Editando()) {
        Grava();
        MainTable->Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    }
    // A view's title stays as it was read.
    if (!Editando() && !SomenteVisao()) MainTable->Edit();
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click() {
    // Only an empty grid stops Modify here; the enabled check is left to DBGrid3DblClick.
    if (Q_Titulo_Modalidade.IsEmpty()) return;
    GravaTituloNovo();
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click() {
    if (!SpeedButton3->isEnabled() || Q_Titulo_Modalidade.IsEmpty()) return;
    // The grid is reopened so that AfterOpen recomputes the totals, the buttons and the portfolio
    // value.
    F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::DBGrid3DblClick() {
    if (SpeedButton2->isEnabled()) SpeedButton2Click();
}

}  // namespace kavri
