// The title's payment-modality rows: the checks before a row is stored, by
// paying bank, with what a refusal leaves in the row; the amount left on the
// title and the slip's value; the portfolio value the rows leave, and a view
// writing none; and the buttons with the real payment-modality window.
#include <QDir>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

#include "TituloPagarDetalheFixture.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri::test {
namespace {

const QString kValorMaior = QStringLiteral("O valor a pagar não pode ser maior que o valor do título!");
const QString kValorBoleto = QStringLiteral(
    "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!");

// A valid CNPJ and CPF.
constexpr const char* kCnpj = "11.222.333/0001-81";
constexpr const char* kCpf = "123.456.789-09";

class ModalidadeTitulo : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        titulo();
        abre();
    }
    db::Query& t() { return lista().Q_TituloPagar; }
    db::Query& m() { return janela().Q_Titulo_Modalidade; }
    TF_Titulo_Pagar_Detalhe_Modalidade& modalidade() { return *janela().F_Titulo_Pagar_Detalhe_Modalidade; }

    // A stored row of title 5001.
    void linha(int id, const std::string& valor, const std::string& colunas = {}, const std::string& valores = {}) {
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, modalidade_pagamento, codigo_banco_modalidade" +
                 (colunas.empty() ? "" : ", " + colunas) + ") VALUES (" + std::to_string(id) + ", 5001, " + valor +
                 ", '01', 341" + (valores.empty() ? "" : ", " + valores) + ")");
    }
    void rejeitada(int id) {
        hostExec("INSERT INTO kavri_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade, sequencial_pagamento,"
                 " retorno) VALUES (" + std::to_string(id) + ", 1, 'R')");
    }
    void baixada(int id, const std::string& valor) {
        hostExec("INSERT INTO kavri_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor,"
                 " id_titulo_pagar_modalidade) VALUES (5001, current_date - 1, " + valor + ", " + std::to_string(id) + ")");
    }
    // The title in edit with its rows opened as the tab opens them.
    void edita() {
        t().Edit();
        reabre();
    }
    void reabre() {
        m().Close();
        m().ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(5001);
        m().Open();
    }
    // Posts the row as the modality window's save does; the messages shown.
    QStringList grava() {
        dialogs_.clear();
        ui::guarded(&janela(), [&] { m().Post(); });
        return dialogs_.messageTexts();
    }
    // Back to the rows as read.
    void desfaz() {
        if (m().State() != db::DataSetState::Browse) m().Cancel();
        m().CancelUpdates();
    }
    // Bradesco's slip type 20 and its bar-code layout.
    void layoutBradesco() {
        hostExec("INSERT INTO kavri_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)"
                 " VALUES (20, 'BOLETO BRADESCO', 237, 1)");
        hostExec("INSERT INTO kavri_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo,"
                 " posicao, tamanho, descricao, tipo, id_tipo_codbar) VALUES"
                 " (nextval('kavri_fin.sq_config_boleto'), 1, 237, 'FATOR_VENCIMENTO', 6, 4, 'Fator', 0, 20),"
                 " (nextval('kavri_fin.sq_config_boleto'), 2, 237, 'CAMPO_LIVRE', 20, 25, 'Campo livre', 0, 20)");
    }
    ui::MessageKind tipoDaMensagem() const { return dialogs_.lastAsk().messageKind; }
    std::string texto(const char* campo) { return m().FieldByName(campo).AsString(); }
    static std::string armazenado(const std::string& coluna, int id) {
        return committedValue("SELECT " + coluna + " FROM kavri_fin.titulo_pagar_modalidade"
                              " WHERE id_titulo_pagar_modalidade = " + std::to_string(id));
    }

    // The title opened for change, `naJanela` run in it; the modality window it opens runs `naModalidade`.
    void executa(const std::function<void()>& naJanela,
                 const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& naModalidade = {}) {
        dialogs_.onModal = [&](QDialog& w) {
            if (auto* janelaModalidade = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(&w))
                return RunModal(w, [&] {
                           if (naModalidade) naModalidade(*janelaModalidade);
                       }).result;
            return RunModal(w, [&] {
                       janela().PageControl1->setCurrentWidget(janela().TabSheet4);
                       naJanela();
                   }).result;
        };
        janela().AlteraRegistro(t());
    }
};

// One column of a row: its value as text, nullptr to empty it.
using Coluna = std::pair<const char*, const char*>;

struct CasoGravacao {
    const char* caso;
    int banco;  // 0: none
    const char* modalidade;
    std::vector<Coluna> colunas;
    QString mensagem;  // empty: stored
    ui::MessageKind tipo;
    std::vector<Coluna> depois;  // the row after the save or the refusal
    int validarDocumento = 0;
    const char* leiaute = "";
};

const std::vector<CasoGravacao>& casosGravacao() {
    using K = ui::MessageKind;
    static const std::vector<CasoGravacao> casos{
        {"Bradesco e-mail key without at sign", 237, "45",
         {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "financeiro"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "20"}},
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", K::Error, {{"TIPO_CONTA", "1"}}},
        {"Itaú writes the account type before the e-mail check", 341, "45",
         {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "financeiro"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "20"}},
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", K::Error, {{"TIPO_CONTA", "01"}}},
        {"key type without key", 237, "45", {{"TIPO_CHAVE", "01"}, {"CHAVE_PIX", nullptr}},
         "O tipo de chave está marcado, necessário informar a chave pix.", K::Warning, {}},
        {"CPF/CNPJ key of 12 characters", 237, "45",
         {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "20"}},
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", K::Error, {}},
        {"CPF/CNPJ key of 11 characters once trimmed, account 1 saved 01", 237, "45",
         {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", " 12345678909 "}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "20"}},
         "", K::Information, {{"TIPO_CONTA", "01"}}},
        {"CNPJ key of 14 characters, account 03 stays", 237, "45",
         {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "11222333000181"}, {"TIPO_CONTA", "03"}, {"FINALIDADE_DOC", "20"}},
         "", K::Information, {{"TIPO_CONTA", "03"}}},
        {"Bradesco wants the account type", 237, "45",
         {{"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "abc"}, {"TIPO_CONTA", nullptr}, {"FINALIDADE_DOC", "20"}},
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
         "45.\r\nFavor Verificar!",
         K::Warning, {}},
        {"Itaú does without the account type", 341, "45",
         {{"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "abc"}, {"TIPO_CONTA", nullptr}, {"FINALIDADE_DOC", "20"}}, "",
         K::Information, {}},
        {"Itaú wants the type of service", 341, "45",
         {{"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "abc"}, {"FINALIDADE_DOC", nullptr}},
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor "
         "Verificar!",
         K::Warning, {{"TIPO_CONTA", "01"}}},
        {"Bradesco QR code, account 2 saved 02", 237, "47",
         {{"PIX_QRCODE", "00020126360014BR.GOV.BCB.PIX"}, {"TIPO_CONTA", "2"}, {"FINALIDADE_DOC", "20"}}, "",
         K::Information, {{"TIPO_CONTA", "02"}}},
        {"Bradesco QR code missing", 237, "47", {{"PIX_QRCODE", nullptr}, {"FINALIDADE_DOC", "20"}},
         "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
         "Verificar!",
         K::Warning, {{"TIPO_CONTA", "01"}}},
        {"Itaú QR code missing", 341, "47", {{"PIX_QRCODE", nullptr}, {"FINALIDADE_DOC", "20"}},
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!",
         K::Warning, {}},
        {"no paying bank", 0, "01", {}, "É necessário informar o Banco! ", K::Error, {}},
        {"HSBC DOC to the same bank", 399, "03", {{"CODIGO_BANCO_FORNECEDOR", "399"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", K::Warning, {}},
        {"HSBC credit to another bank", 399, "01", {{"CODIGO_BANCO_FORNECEDOR", "237"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", K::Warning, {}},
        {"Unibanco cheque to another bank", 409, "02", {{"CODIGO_BANCO_FORNECEDOR", "237"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", K::Warning, {}},
        {"Unibanco cheque to Unibanco", 409, "02", {{"CODIGO_BANCO_FORNECEDOR", "409"}}, "", K::Information, {}},
        {"Bradesco payee account with a hyphen", 341, "31",
         {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
          {"CONTA_CORRENTE_FORNECEDOR", "56789-0"}},
         "Atenção! A Conta Corrente informada(56789-0) possui caracteres especiais. Verifique o cadastro de Entidades!",
         K::Warning, {}},
        {"Bradesco payee account recomputed", 341, "31",
         {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
          {"DIGITO_AGENCIA_FORNECEDOR", "X"}, {"CONTA_CORRENTE_FORNECEDOR", "56789"}, {"DIGITO_CONTA_FORNECEDOR", "X"}},
         "", K::Information, {{"DIGITO_AGENCIA_FORNECEDOR", "3"}, {"DIGITO_CONTA_FORNECEDOR", "2"}}},
        {"the recomputed digits stay after a later refusal", 0, "31",
         {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
          {"DIGITO_AGENCIA_FORNECEDOR", "X"}, {"CONTA_CORRENTE_FORNECEDOR", "56789"}, {"DIGITO_CONTA_FORNECEDOR", "X"}},
         "É necessário informar o Banco! ", K::Error, {{"DIGITO_AGENCIA_FORNECEDOR", "3"}, {"DIGITO_CONTA_FORNECEDOR", "2"}}},
        {"Santander credit loses its bar code", 33, "01", {{"CODIGO_BARRA_BOLETO", "123"}}, "", K::Information,
         {{"CODIGO_BARRA_BOLETO", ""}}},
        {"Santander slip keeps it", 33, "11", {{"CODIGO_BARRA_BOLETO", "123"}}, "", K::Information,
         {{"CODIGO_BARRA_BOLETO", "123"}}},
        {"Bradesco CNAB 240 slip without bar code takes the paying bank", 237, "11", {},
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", K::Error,
         {{"CODIGO_BANCO", "237"}}, 0, "CNAB 240"},
        {"Bradesco CNAB 240 slip without due date", 237, "11", {{"CODIGO_BARRA_BOLETO", "123"}},
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", K::Error, {}, 0, "CNAB 240"},
        {"Bradesco CNAB 240 slip without payment date", 237, "11",
         {{"CODIGO_BARRA_BOLETO", "123"}, {"DATA_VENCIMENTO_BOLETO", "10/01/2030"}},
         "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", K::Error, {}, 0, "CNAB 240"},
        {"the older Bradesco layout asks no slip data", 237, "11", {}, "", K::Information, {{"CODIGO_BANCO", ""}}},
        {"Sicoob drops the social-security data", 756, "01",
         {{"NUMERO_REFERENCIA_TRIBUTO", "77"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "1"}}, "", K::Information,
         {{"NUMERO_REFERENCIA_TRIBUTO", ""}, {"ID_PARAMETRO_PAGAMENTO_INSS", ""}, {"CODIGO_BANCO", "756"}}},
        {"Sicoob kind 16 keeps it", 756, "16", {{"NUMERO_REFERENCIA_TRIBUTO", "77"}}, "", K::Information,
         {{"NUMERO_REFERENCIA_TRIBUTO", "77"}}},
        {"Sicoob checks the payee document", 756, "01",
         {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}, {"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", "111"}},
         "CPF do Favorecido inválido !", K::Error, {}, 1},
        {"a name without document", 1, "01", {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}, {"TIPO_PESSOA_FAVORECIDO", "F"}},
         "CPF do Favorecido inválido !", K::Error, {}, 1},
        {"a wrong CNPJ", 1, "01",
         {{"RAZAO_SOCIAL_FAVORECIDO", "EMPRESA"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", kCpf}},
         "CNPJ do Favorecido inválido !", K::Error, {}, 1},
        {"a right CNPJ", 1, "01",
         {{"RAZAO_SOCIAL_FAVORECIDO", "EMPRESA"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", kCnpj}}, "",
         K::Information, {}, 1},
        {"a right CPF", 237, "01", {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", kCpf}}, "",
         K::Information, {}, 1},
        {"neither name nor document", 1, "01", {}, "", K::Information, {}, 1},
        {"no document check unless configured", 1, "01", {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}}, "",
         K::Information, {}, 2},
        {"a Banco do Brasil tax kind skips the check", 1, "16", {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}}, "",
         K::Information, {}, 1},
        {"HSBC purpose 22 skips the check", 399, "07",
         {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}, {"FINALIDADE_DOC", "22"}, {"CODIGO_BANCO_FORNECEDOR", "399"}}, "",
         K::Information, {}, 1},
    };
    return casos;
}

TEST_F(ModalidadeTitulo, TheStoreChecksByPayingBank) {
    edita();
    for (const CasoGravacao& c : casosGravacao()) {
        SCOPED_TRACE(c.caso);
        linhas().config("validar_cnpj_cpf", std::to_string(c.validarDocumento));
        modalidade().leiaute_pagfor = QString::fromLatin1(c.leiaute);
        m().Insert();
        if (c.banco) m().FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(c.banco);
        m().FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.modalidade);
        for (const auto& [coluna, valor] : c.colunas) {
            if (valor) ui::SetFieldText(m().FieldByName(coluna), QString::fromUtf8(valor));
            else m().FieldByName(coluna).Clear();
        }
        const QStringList mensagens = grava();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            EXPECT_EQ(m().State(), db::DataSetState::Browse);
        } else {
            EXPECT_EQ(mensagens, QStringList{c.mensagem});
            if (!mensagens.isEmpty()) {
                EXPECT_EQ(tipoDaMensagem(), c.tipo);
            }
            EXPECT_EQ(m().State(), db::DataSetState::Insert) << "the row stays as entered";
        }
        for (const auto& [coluna, valor] : c.depois) EXPECT_EQ(texto(coluna), valor) << coluna;
        if (m().State() == db::DataSetState::Insert) m().Cancel();
    }
    EXPECT_FALSE(t().UpdatesPending()) << "the title itself was only stored by the tab's opening";
}

struct CasoValor {
    const char* caso;
    const char* valor;   // of the row being stored
    int alterada;        // 0: a new row; else the stored row changed
    bool recusada;
};

// Rows of 600.00 (1), 300.00 rejected (2), 200.00 settled (3) and 100.00 (4) against the title's 1000.00: the
// not rejected rows cover 900.00, the settled one counted back in.
TEST_F(ModalidadeTitulo, TheAmountIsCappedAtTheTitlesNetValueToTheCent) {
    linha(1, "600.00");
    linha(2, "300.00");
    rejeitada(2);
    linha(3, "200.00");
    baixada(3, "0");
    linha(4, "100.00");
    edita();
    ASSERT_EQ(t().FieldByName("VALOR_LIQUIDO").AsMoney(), db::Money::FromUnits(1000));
    const CasoValor casos[] = {
        {"a new row up to the net value", "300.00", 0, false},
        {"one cent over", "300.01", 0, true},
        {"half a cent over rounds to the cent", "300.004", 0, false},
        {"a changed row counts its new value only", "400.00", 4, false},
        {"a changed row one cent over", "400.01", 4, true},
        {"the rejected row changed", "300.00", 2, false},
    };
    for (const CasoValor& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.alterada) {
            ASSERT_TRUE(m().Locate("ID_TITULO_PAGAR_MODALIDADE", {db::Value(std::int64_t(c.alterada))}));
            m().Edit();
        } else {
            m().Insert();
            m().FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
        }
        m().FieldByName("VALOR").SetAsMoney(*db::Money::Parse(c.valor));
        EXPECT_EQ(grava(), c.recusada ? QStringList{kValorMaior} : QStringList{});
        desfaz();
    }
}

TEST_F(ModalidadeTitulo, ANewRowProposesWhatTheOtherRowsLeave) {
    linha(1, "600.00");
    linha(2, "300.00");
    rejeitada(2);
    linha(3, "200.00");
    baixada(3, "0");
    hostExec("UPDATE kavri_mat.fornecedor SET tipo_conta = '2' WHERE codigo_fornecedor = 101");
    edita();
    m().Insert();
    EXPECT_EQ(m().FieldByName("VALOR").AsMoney(), db::Money::FromUnits(400)) << "1000 less 600, rejected and settled out";
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "01");
    EXPECT_EQ(texto("DESCRICAO_MODALIDADE"), "Crédito Conta Corrente");
    EXPECT_EQ(texto("TIPO_CONTA"), "2");
    EXPECT_EQ(texto("SEQUENCIAL_TITULO_PAGAR"), "5001");
    EXPECT_EQ(texto("CODIGO_INDICE"), "1");
    EXPECT_EQ(texto("PAGAMENTO_FGTS") + texto("VALOR_OUTRAS_ENTIDADES") + texto("VALOR_RECEITA_BRUTA_ACUMULADA"), "000");
    m().Cancel();
    hostExec("UPDATE kavri_mat.fornecedor SET tipo_conta = NULL WHERE codigo_fornecedor = 101");
    m().Insert();
    EXPECT_EQ(texto("TIPO_CONTA"), "1");
}

TEST_F(ModalidadeTitulo, TheSlipValueMatchesOneOfTheTitlesAmounts) {
    edita();
    t().FieldByName("VALOR_ABERTO").SetAsMoney(db::Money::FromUnits(900));
    t().FieldByName("VALOR_ATUALIZADO").SetAsMoney(db::Money::FromUnits(950));
    const std::tuple<const char*, const char*, int, bool> casos[] = {
        {"the title's value", "1000.00", 341, false},
        {"its open amount", "900.00", 341, false},
        {"its updated amount", "950.00", 341, false},
        {"rounded to the cent first", "949.995", 341, false},
        {"none of them", "800.00", 341, true},
        {"a payee at Santander is not compared", "800.00", 33, false},
        {"no slip value", "0", 341, false},
    };
    for (const auto& [caso, documento, bancoFavorecido, recusada] : casos) {
        SCOPED_TRACE(caso);
        m().Insert();
        m().FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
        m().FieldByName("VALOR").SetAsInteger(100);
        m().FieldByName("VALOR_DOCUMENTO").SetAsMoney(*db::Money::Parse(documento));
        m().FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(bancoFavorecido);
        EXPECT_EQ(grava(), recusada ? QStringList{kValorBoleto} : QStringList{});
        desfaz();
    }
}

TEST_F(ModalidadeTitulo, ArredondaValorRoundsHalvesToEven) {
    const std::pair<const char*, const char*> casos[] = {
        {"0.125", "0.12"}, {"0.135", "0.14"}, {"1000.0049", "1000.00"}, {"-0.125", "-0.12"}, {"2.5051", "2.51"}};
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(TF_Titulo_Pagar_Detalhe::ArredondaValor(2, *db::Money::Parse(valor)), *db::Money::Parse(esperado))
            << valor;
}

struct CasoCarteira {
    const char* caso;
    std::function<void()> linhas;
    const char* carteira;
    bool adiciona;
};

TEST_F(ModalidadeTitulo, TheRowsLeaveThePortfolioValueOfAnEditedTitle) {
    const CasoCarteira casos[] = {
        {"no rows", [] {}, "1000.00", true},
        {"one row", [this] { linha(1, "600.00"); }, "400.00", true},
        {"the whole title",
         [this] {
             linha(1, "600.00");
             linha(2, "400.00");
         },
         "0.00", false},
        {"a rejected row counts for nothing",
         [this] {
             linha(1, "600.00");
             linha(2, "400.00");
             rejeitada(1);
         },
         "600.00", true},
        {"more than the title", [this] { linha(1, "1200.00"); }, "0.00", false},
    };
    for (const CasoCarteira& c : casos) {
        SCOPED_TRACE(c.caso);
        hostExec("DELETE FROM kavri_fin.item_pagamento_eletronico; DELETE FROM kavri_fin.titulo_pagar_modalidade;"
                 " UPDATE kavri_fin.titulo_pagar SET valor_carteira = NULL");
        c.linhas();
        if (t().State() == db::DataSetState::Edit) t().Cancel();
        abre();
        edita();
        EXPECT_EQ(comprometido("valor_carteira"), c.carteira);
        EXPECT_EQ(t().State(), db::DataSetState::Edit);
        EXPECT_EQ(janela().SpeedButton1->isEnabled(), c.adiciona);
        EXPECT_EQ(janela().edtFavorecido->isEnabled(), m().IsEmpty()) << "the favoured party is kept by the rows";
    }
}

TEST_F(ModalidadeTitulo, ANewTitleTakesItsPortfolioValueUnstored) {
    TF_Titulo_Pagar_Detalhe& j = janela();
    std::string carteira, estado;
    dirige([&] {
        db::Query& novo = *j.MainTable;
        novo.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101);
        novo.FieldByName("VALOR").SetAsMoney(db::Money::FromScaled(250 * db::Money::kScale));
        j.PageControl1->setCurrentWidget(j.TabSheet4);
        carteira = novo.FieldByName("VALOR_CARTEIRA").AsString();
        estado = novo.State() == db::DataSetState::Insert ? "insert" : "other";
        novo.Cancel();
        j.close();
    });
    j.NovoRegistro(t());
    EXPECT_EQ(carteira, "250");
    EXPECT_EQ(estado, "insert") << "a new title is not stored by opening the tab";
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar"), "1");
}

TEST_F(ModalidadeTitulo, ATitleOnlyViewedKeepsItsPortfolioValue) {
    linha(1, "600.00");
    hostExec("UPDATE kavri_fin.titulo_pagar SET valor_carteira = 123.45");
    abre();
    const std::pair<const char*, std::function<void()>> aberturas[] = {
        {"a view",
         [&] {
             janela().AtivaOuDesativa = false;
             dirige([&] { janela().PageControl1->setCurrentWidget(janela().TabSheet4); });
             ui::dialogs().execModal(janela());
         }},
        {"no update right",
         [&] {
             rows().rights({.noUpdate = true});
             janela().AtivaOuDesativa = true;
             dirige([&] { janela().PageControl1->setCurrentWidget(janela().TabSheet4); });
             janela().AlteraRegistro(t());
         }},
    };
    for (const auto& [caso, abre] : aberturas) {
        SCOPED_TRACE(caso);
        abre();
        EXPECT_EQ(comprometido("valor_carteira"), "123.45") << "an edit would have written 400.00";
        EXPECT_FALSE(t().UpdatesPending());
        EXPECT_EQ(t().State(), db::DataSetState::Browse);
        EXPECT_EQ(dialogs_.unscriptedCount(), 0) << dialogs_.messageTexts().join('|').toStdString();
        EXPECT_EQ(m().RecordCount(), 1) << "the tab was opened";
    }
}

TEST_F(ModalidadeTitulo, AdicionaStoresASlipRowWithTheGridsFields) {
    layoutBradesco();
    QStringList mensagensModalidade;
    executa(
        [&] {
            ASSERT_TRUE(janela().SpeedButton1->isEnabled());
            janela().SpeedButton1->click();
        },
        [&](TF_Titulo_Pagar_Detalhe_Modalidade& w) {
            db::Query& r = *w.MainTable;
            r.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(237);
            ui::guarded(&w, [&] { w.DBEdit2Exit(); });
            ASSERT_EQ(w.leiaute_pagfor, QStringLiteral("CNAB 240"));
            r.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("11");
            r.FieldByName("ID_TIPO_CODBAR").SetAsInteger(20);
            r.FieldByName("CODIGO_BARRA_BOLETO").SetAsString("23793381286000000000000000000000000000000000");
            r.FieldByName("DATA_VENCIMENTO_BOLETO").SetAsDate(db::Date::FromYmd(2030, 1, 10));
            r.FieldByName("DATA_PAGAMENTO_BOLETO").SetAsDate(db::Date::FromYmd(2030, 1, 9));
            ui::guarded(&w, [&] { w.CarregaGridCamposBoleto(); });
            ASSERT_EQ(w.Q_Grid.RecordCount(), 2);
            // The last line typed and not left: the save writes it.
            w.Q_Grid.Last();
            w.Q_Grid.Edit();
            w.Q_Grid.FieldByName("VALOR_CAMPO").SetAsString("0500940144816060680935031");
            w.B_Grava->click();
            mensagensModalidade = dialogs_.messageTexts();
            EXPECT_FALSE(w.isVisible());
        });
    EXPECT_TRUE(mensagensModalidade.isEmpty()) << mensagensModalidade.join('|').toStdString();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << "nor once closed: " << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar_modalidade"), "1");
    EXPECT_EQ(committedValue("SELECT codigo_banco_modalidade || '|' || modalidade_pagamento || '|' || valor || '|' ||"
                             " codigo_banco || '|' || campo_livre FROM kavri_fin.titulo_pagar_modalidade"),
              "237|11|1000.00|237|0500940144816060680935031");
    EXPECT_EQ(m().RecordCount(), 1) << "the rows were read again";
    EXPECT_FALSE(janela().SpeedButton1->isEnabled()) << "nothing is left to add";
    EXPECT_EQ(comprometido("valor_carteira"), "0.00");
}

TEST_F(ModalidadeTitulo, ModificaStoresTheChangedRowAndExcluiDeletesIt) {
    linha(1, "1000.00", "tipo_chave, chave_pix, tipo_conta, finalidade_doc", "'04', 'abc', '1', '20'");
    hostExec("UPDATE kavri_fin.titulo_pagar_modalidade SET modalidade_pagamento = '45'");
    executa(
        [&] {
            janela().SpeedButton2->click();
            EXPECT_EQ(armazenado("valor || '|' || tipo_conta", 1), "500.00|01");
            dialogs_.answer(ui::Answer::Yes);
            janela().SpeedButton3->click();
            EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar_modalidade"), "0");
            EXPECT_TRUE(m().IsEmpty());
        },
        [&](TF_Titulo_Pagar_Detalhe_Modalidade& w) {
            w.DBEdit1->setFocus();
            w.DBEdit1->selectAll();
            QTest::keyClicks(w.DBEdit1, "1.000,01");
            w.PageControl1->setFocus();
            w.B_Grava->click();
            EXPECT_EQ(dialogs_.messageTexts(), QStringList{kValorMaior});
            EXPECT_TRUE(w.isVisible()) << "the window stays open on the refused row";
            EXPECT_EQ(armazenado("valor", 1), "1000.00");
            dialogs_.clear();
            w.DBEdit1->selectAll();
            QTest::keyClicks(w.DBEdit1, "500,00");
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible()) << dialogs_.messageTexts().join('|').toStdString();
        });
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Deseja excluir registro?"});
}

// The older Bradesco page holds the value edit and the kind list a refusal sends the user back to (the window's
// focus, whether or not the platform made the nested window active).
TEST_F(ModalidadeTitulo, ARefusalSendsTheFocusToTheFieldToCorrect) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'PAGFOR BRADESCO' WHERE codigo_banco = 237");
    linha(1, "1000.00");
    hostExec("UPDATE kavri_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = 237");
    QStringList mensagens;
    bool focoValor = false, focoTipo = false;
    executa([&] { janela().SpeedButton2->click(); },
            [&](TF_Titulo_Pagar_Detalhe_Modalidade& w) {
                ASSERT_TRUE(w.DBEdit1->isVisible());
                w.MainTable->FieldByName("VALOR").SetAsMoney(*db::Money::Parse("1000.01"));
                w.PageControl1->setFocus();
                w.B_Grava->click();
                focoValor = w.focusWidget() == w.DBEdit1;
                w.MainTable->FieldByName("VALOR").SetAsMoney(*db::Money::Parse("1000.00"));
                w.MainTable->FieldByName("VALOR_DOCUMENTO").SetAsMoney(*db::Money::Parse("800.00"));
                w.PageControl1->setFocus();
                w.B_Grava->click();
                focoTipo = w.focusWidget() == w.DBComboBox1;
                mensagens = dialogs_.messageTexts();
            });
    EXPECT_EQ(mensagens, (QStringList{kValorMaior, kValorBoleto}));
    EXPECT_TRUE(focoValor);
    EXPECT_TRUE(focoTipo);
    EXPECT_EQ(armazenado("valor || '|' || coalesce(valor_documento, 0)", 1), "1000.00|0");
}

TEST_F(ModalidadeTitulo, AClosedEntryInvoiceShowsItsRowsReadOnly) {
    linha(1, "1000.00");
    hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, data_entrada) VALUES (77, 123, NULL)");
    hostExec("UPDATE kavri_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 77");
    for (const auto& [caso, entrada, editavel] :
         {std::tuple{"an invoice not entered yet", "NULL", true}, std::tuple{"an entered invoice", "current_date", false}}) {
        SCOPED_TRACE(caso);
        hostExec(std::string("UPDATE kavri_mat.nota_entrada SET data_entrada = ") + entrada);
        abre();
        bool grava = !editavel, banco = !editavel;
        executa([&] { janela().SpeedButton2->click(); },
                [&](TF_Titulo_Pagar_Detalhe_Modalidade& w) {
                    grava = w.B_Grava->isEnabled();
                    banco = w.DBEdit2->isEnabled();
                });
        EXPECT_EQ(grava, editavel);
        EXPECT_EQ(banco, editavel);
    }
}

TEST_F(ModalidadeTitulo, TheTabShowsTheRows) {
    linha(1, "600.00", "codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor",
          "237, '1234', '56789'");
    linha(2, "400.00", "tipo_chave, chave_pix", "'02', 'PAGAR@EXEMPLO.COM.BR'");
    hostExec("UPDATE kavri_fin.titulo_pagar_modalidade SET modalidade_pagamento = '45', descricao_modalidade ="
             " 'PIX Transferência' WHERE id_titulo_pagar_modalidade = 2");
    // Column by column, what a row leaves empty shows the supplier's.
    hostExec("UPDATE kavri_mat.fornecedor SET codigo_banco = 341, codigo_agencia = 4321, digito_agencia = '1',"
             " conta_corrente_fornecedor = 98765, digito_conta_corrente = '0' WHERE codigo_fornecedor = 101");
    QStringList linhasGrade;
    executa([&] {
        ui::DBGrid* g = janela().DBGrid3;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < g->model()->columnCount(); ++c) celulas << g->model()->index(r, c).data().toString();
            linhasGrade << celulas.join('|');
        }
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela().TabSheet4->grab().save(QString::fromLocal8Bit(pasta) + "/TituloPagarModalidade.png");
    });
    EXPECT_EQ(linhasGrade.join('\n').toStdString(), "341|01||600,00|237|1234|1|56789|0\n341|45|PIX Transferência|400,00|341|4321|1|98765|0");
}

// The demo database, loaded the way the host's set-up does.
class ModalidadeDemo : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
};

TEST_F(ModalidadeDemo, TheThreeRowsOfTheDemoTitleCoverItAndStoreAgain) {
    const long long chave = std::stoll(
        hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'MOD-005'"));
    abre(chave);
    TF_Titulo_Pagar_Detalhe& j = janela();
    QStringList linhasGrade, paginas, mensagens;
    bool adiciona = true;
    dialogs_.onModal = [&](QDialog& w) {
        if (auto* m = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(&w))
            return RunModal(w, [&] {
                       for (int i = 0; i < m->PageControl1->count(); ++i)
                           if (m->PageControl1->isTabVisible(i)) paginas << m->PageControl1->widget(i)->objectName();
                       m->B_Grava->click();
                   }).result;
        return RunModal(w, [&] {
                   j.resize(1000, 620);
                   j.PageControl1->setCurrentWidget(j.TabSheet4);
                   adiciona = j.SpeedButton1->isEnabled();
                   for (int r = 0; r < j.DBGrid3->model()->rowCount(); ++r)
                       linhasGrade << j.DBGrid3->model()->index(r, 0).data().toString() + u'|' +
                                          j.DBGrid3->model()->index(r, 3).data().toString();
                   if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
                       j.grab().save(QString::fromLocal8Bit(pasta) + "/TituloPagarModalidade-demo.png");
                   // Each row stored again as it stands.
                   for (int r = 0; r < 3; ++r) {
                       j.Q_Titulo_Modalidade.First();
                       j.Q_Titulo_Modalidade.MoveBy(r);
                       j.SpeedButton2->click();
                       mensagens << dialogs_.messageTexts();
                   }
               }).result;
    };
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(linhasGrade, (QStringList{"237|500,00", "341|600,00", "33|400,00"}));
    EXPECT_FALSE(adiciona) << "the rows cover the title";
    EXPECT_EQ(paginas, (QStringList{"TabBradescoCNAB240", "TabItau", "TabSantander"}));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(committedValue("SELECT string_agg(m.valor::text, ',' ORDER BY id_titulo_pagar_modalidade)"
                             " FROM kavri_fin.titulo_pagar_modalidade m JOIN kavri_fin.titulo_pagar t"
                             " USING (sequencial_titulo_pagar) WHERE t.numero_titulo = 'MOD-005'"),
              "500.00,600.00,400.00");
}

// The description a grid cell draws: its text, elided as the style elides it to the cell's text rectangle.
QString Desenhado(const QTableView& grade, const QModelIndex& celula) {
    QStyleOptionViewItem o;
    o.initFrom(grade.viewport());
    o.rect = grade.visualRect(celula);
    o.text = celula.data().toString();
    o.features = QStyleOptionViewItem::HasDisplay;
    o.textElideMode = grade.textElideMode();
    o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect texto = grade.style()->subElementRect(QStyle::SE_ItemViewItemText, &o, &grade);
    const int margem = grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1;
    return o.fontMetrics.elidedText(o.text, o.textElideMode, texto.width() - 2 * margem);
}

TEST_F(ModalidadeDemo, TheModalityGridShowsTheWholeDescription) {
    const std::string titulo =
        hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'MOD-005'");
    abre(std::stoll(titulo));
    TF_Titulo_Pagar_Detalhe& j = janela();
    // The longest captions the modality window's kind lists offer, one on each row of the title.
    const QFontMetrics medida = j.DBGrid3->fontMetrics();
    QStringList legendas;
    for (const ui::DBComboBox* lista : j.F_Titulo_Pagar_Detalhe_Modalidade->findChildren<ui::DBComboBox*>())
        if (lista->DataLink()->DataField() == QLatin1String("DESCRICAO_MODALIDADE"))
            for (int i = 0; i < lista->count(); ++i) legendas << lista->itemText(i).trimmed();
    legendas.removeDuplicates();
    std::sort(legendas.begin(), legendas.end(), [&](const QString& a, const QString& b) {
        return medida.horizontalAdvance(a) > medida.horizontalAdvance(b);
    });
    const int linhas = std::stoi(
        hostValue("SELECT count(*) FROM kavri_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " + titulo));
    ASSERT_GE(legendas.size(), linhas);
    legendas = legendas.mid(0, linhas);
    for (int r = 0; r < linhas; ++r)
        hostExec("UPDATE kavri_fin.titulo_pagar_modalidade SET descricao_modalidade = '" + legendas[r].toStdString() +
                 "' WHERE id_titulo_pagar_modalidade = (SELECT id_titulo_pagar_modalidade FROM"
                 " kavri_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " + titulo +
                 " ORDER BY id_titulo_pagar_modalidade OFFSET " + std::to_string(r) + " LIMIT 1)");
    QStringList desenhados;
    dialogs_.onModal = [&](QDialog& w) {
        return RunModal(w, [&] {
                   j.PageControl1->setCurrentWidget(j.TabSheet4);
                   for (int r = 0; r < j.DBGrid3->model()->rowCount(); ++r)
                       desenhados << Desenhado(*j.DBGrid3, j.DBGrid3->model()->index(r, 2));
                   if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
                       j.TabSheet4->grab().save(QString::fromLocal8Bit(pasta) + "/TituloPagarModalidade-descricao.png");
                   j.B_Sair->click();
               }).result;
    };
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(desenhados.join('|').toStdString(), legendas.join('|').toStdString());
}

}  // namespace
}  // namespace kavri::test
