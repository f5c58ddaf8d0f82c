/*
 * Checks how PrepararBoleto fills the general slip layout from a sample title: the texts of the
 * three parts, the typed line and bars on the compensation slip, the delivery receipt, which bands
 * are enabled, the nosso número with its digit, and the errors raised before anything is filled.
 * BoletoGeral turns on both optional bands and sets an address, a discount, a charged value and a
 * guarantor, so that every field has something to show. Preencher fills a fresh TBoleto from that
 * title. The checks are made through ConferirPartes, ConferirCampos and TextoCampo.
 */
#include "TitulosExemplo.h"
#include "cbCodigos.h"
#include "cbPreencherBoleto.h"

namespace {

// A Banco do Brasil slip with every band shown.
class BoletoGeral : public TesteBoleto {
protected:
    void SetUp() override
    {
        TesteBoleto::SetUp();
        // Every field below is set on top of bank 001's sample title, so expectations not set
        // here, such as the document value "1.234,56", come from TituloExemplo.
        t = TituloExemplo("001");
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        t.Cedente.EnderecoCedente = "Av. Central, 10 - Vitória/ES";
        t.DescontoAbatimento = Currency::FromReais(10);
        // 122456 cents is shown as "1.224,56", that is 1.234,56 minus the 10,00 discount set just
        // above.
        t.ValorCobrado = Currency::FromCents(122456);
        t.SacadoAvalista.Nome = "Fundo Garantidor";
        t.SacadoAvalista.NumeroCPFCGC = "11222333000181";
    }

    TBoleto& Preencher()
    {
        // PrepararBoleto fills the member boleto in place. Tests that change t must do so before
        // calling Preencher.
        PrepararBoleto(t, boleto);
        return boleto;
    }

    TcbTitulo t;
    TBoleto boleto;
};

TEST_F(BoletoGeral, CamposDasTresPartes)
{
    Preencher();
    ConferirPartes(boleto, {
        {"txtNomeBanco", "Banco do Brasil SA"},
        {"txtCodigoBanco", "001-9"},
        {"lblLocalPagamento", "Local de Pagamento"},
        {"txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
        {"txtDataVencimento", "31/12/2026"},
        {"txtNomeCedente", "COMÉRCIO DE PEÇAS LTDA"},
        {"txtEnderecoCedente", "Av. Central, 10 - Vitória/ES"},
        {"txtAgenciaCodigoCedente", "1234-5/00123456-7"},
        {"lblInstrucoes",
         "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
        {"txtDataDocumento", "01/12/2026"},
        {"txtNumeroDocumento", "NF1001"},
        {"txtEspecieDocumento", "DM"},
        {"txtAceite", "N"},
        {"txtDataProcessamento", "14/12/2026"},
        {"txtNossoNumero", "00001234567"},
        {"txtUsoBanco", "USO"},
        {"txtCarteira", "17"},
        {"txtEspecieMoeda", "R$"},
        {"txtQuantidadeMoeda", ""},
        {"txtValorMoeda", ""},
        {"txtValorDocumento", "1.234,56"},
        {"txtValorDescontoAbatimento", "10,00"},
        {"txtValorDescontoAbatimentoB", ""},
        {"txtValorMoraMulta", ""},
        {"txtValorMoraMultaB", ""},
        {"txtValorCobrado", "1.224,56"},
        {"txtSacadoNome", "JOÃO DA SILVA"},
        {"txtSacadoCPFCGC", "CPF: 123.456.789-01"},
        {"txtSacadoRuaNumeroComplemento", "RUA DAS FLORES, 100   APTO 2"},
        {"txtSacadoCEPBairroCidadeEstado", "29930-000    CENTRO    SÃO MATEUS    ES"},
        {"txtCodigoBaixa", "00001234567"},
        {"lblOutrasDeducoes", "(-) Outras Deduções"},
        {"lblOutrosAcrescimos", "(+) Outros Acréscimos"},
    });
    // The CIP field is spelled differently in each part ("txtCIP", "txtCip2", "txtCIP3"), so it is
    // checked by its exact names rather than by part.
    for (const char* cip : {"txtCIP", "txtCip2", "txtCIP3"})
        EXPECT_EQ(TextoCampo(boleto, cip), "865");
    // The payment place on the compensation slip uses font size 7 in this layout; the 021 layout
    // uses 8.
    EXPECT_EQ(boleto.Caixa("txtLocalPagamento3").TamanhoFonte, 7);
    // The guarantor shows only in the first part and on the compensation slip (suffixes "" and
    // "3"). The CNPJ is formatted with dots, a slash and a dash.
    for (const char* sufixo : {"", "3"}) {
        EXPECT_EQ(TextoCampo(boleto, "txtSacadoAvalistaNome" + std::string(sufixo)), "FUNDO GARANTIDOR");
        EXPECT_EQ(TextoCampo(boleto, "txtSacadoAvalistaCPFCGC" + std::string(sufixo)), "CNPJ: 11.222.333/0001-81");
        EXPECT_EQ(TextoCampo(boleto, "lblSacadoAvalista" + std::string(sufixo)), "Sacador / Avalista ");
    }
    // The window title starts with a space and puts two spaces before the bank name, unlike the
    // unregistered layout's title.
    EXPECT_EQ(boleto.Titulo, " Cobrança - NF1001  Banco do Brasil SA - Sacado: João da Silva");
}

TEST_F(BoletoGeral, LinhaDigitavelEBarrasNaFichaDeCompensacao)
{
    Preencher();
    const auto codigo = t.CodigoBarra();
    EXPECT_EQ(TextoCampo(boleto, "txtLinhaDigitavel3"), QString::fromStdString(codigo->LinhaDigitavel()));
    EXPECT_EQ(boleto.Caixa("imgCodigoBarras3").Barras, QString::fromStdString(codigo->GerarBarrasI25()));
    // The bar pattern text for this title is 227 characters long, and it must equal
    // GerarBarrasI25's output exactly.
    EXPECT_EQ(boleto.Caixa("imgCodigoBarras3").Barras.size(), 227);
}

TEST_F(BoletoGeral, ComprovanteDeEntrega)
{
    Preencher();
    ConferirCampos(boleto, {
        {"txtNomeBancoEntrega", "Banco do Brasil SA"},
        {"txtCodigoBancoEntrega", "001-9"},
        {"lblLocalPagamentoEntrega", "Local de Pagamento"},
        {"txtLocalPagamentoEntrega", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
        {"txtDataVencimentoEntrega", "31/12/2026"},
        {"txtNomeCedenteEntrega", "COMÉRCIO DE PEÇAS LTDA"},
        {"txtAgenciaCodigoCedenteEntrega", "1234-5/00123456-7"},
        {"txtNumeroDocumentoEntrega", "NF1001"},
        {"txtDataProcessamentoEntrega", "14/12/2026"},
        {"txtNossoNumeroEntrega", "00001234567"},
        {"txtEspecieMoedaEntrega", "R$"},
        {"txtValorDocumentoEntrega", "1.234,56"},
        {"txtSacadoNomeEntrega", "JOÃO DA SILVA"},
    });
    EXPECT_EQ(boleto.Caixa("txtLocalPagamentoEntrega").TamanhoFonte, 7);
}

TEST_F(BoletoGeral, BandasSoQuandoPedidas)
{
    // With both flags off, the receipt and registration bands are disabled and their fields are
    // left empty. The slip's own bands stay enabled.
    t.ImprimeComprovanteEntrega = aNao;
    t.ImprimeFichaRegistro = tNao;
    Preencher();
    EXPECT_FALSE(boleto.QRBandComprovanteEntrega().Habilitada);
    EXPECT_TRUE(boleto.QRSubDetail1().Habilitada);
    EXPECT_FALSE(boleto.QRFichaRegistro().Habilitada);
    EXPECT_TRUE(boleto.bandDetalhe().Habilitada);
    EXPECT_EQ(TextoCampo(boleto, "txtNossoNumero2"), "");
    EXPECT_EQ(TextoCampo(boleto, "txtNossoNumeroEntrega"), "");
}

TEST_F(BoletoGeral, NossoNumeroComDigito)
{
    // ImprimirDigitoBoleto set to 1 appends "-" and DigitoNossoNumero to every nosso número and
    // write-off code field, in every part, the receipt included.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    Preencher();
    const QString esperado = "00001234567-" + QString::fromStdString(t.DigitoNossoNumero());
    for (const char* campo : {"txtNossoNumero", "txtNossoNumero2", "txtNossoNumero3", "txtNossoNumeroEntrega",
                              "txtCodigoBaixa", "txtCodigoBaixa2", "txtCodigoBaixa3"})
        EXPECT_EQ(TextoCampo(boleto, campo), esperado) << campo;
}

// One invalid nosso número and the exact error text it must raise.
struct CasoNossoNumeroInvalido {
    const char* NossoNumero;
    const char* Mensagem;
};

class NossoNumeroInvalido : public TesteBoleto, public testing::WithParamInterface<CasoNossoNumeroInvalido> {};

TEST_P(NossoNumeroInvalido, FalhaAntesDePreencher)
{
    auto t = TituloExemplo("237");
    t.NossoNumero = GetParam().NossoNumero;
    TBoleto boleto;
    try {
        PrepararBoleto(t, boleto);
        FAIL() << "sem erro";
    } catch (const ECobranca& e) {
        EXPECT_STREQ(e.what(), GetParam().Mensagem);
    }
    // Empty fields after the error show that the check runs before any field is written, even the
    // bank code.
    EXPECT_EQ(TextoCampo(boleto, "txtNossoNumero3"), "");
    EXPECT_EQ(TextoCampo(boleto, "txtCodigoBanco"), "");
}

// Blank or all-zero values give the blank-or-invalid message, with the raw value in parentheses. A
// non-numeric value gives the conversion message.
INSTANTIATE_TEST_SUITE_P(Casos, NossoNumeroInvalido,
                         testing::Values(CasoNossoNumeroInvalido{"", "Nosso Número em branco ou Inválido ()!"},
                                         CasoNossoNumeroInvalido{"0", "Nosso Número em branco ou Inválido (0)!"},
                                         CasoNossoNumeroInvalido{"000", "Nosso Número em branco ou Inválido (000)!"},
                                         CasoNossoNumeroInvalido{"12A", "'12A' não é um valor inteiro válido"}));

TEST_F(TesteBoleto, NossoNumeroNaoNumericoFalhaComErroDeConversao)
{
    auto t = TituloExemplo("237");
    t.NossoNumero = "12A";
    TBoleto boleto;
    // The parameterised case catches the same input as ECobranca, so both tests pass only if an
    // ECobranca handler catches EConversao.
    EXPECT_THROW(PrepararBoleto(t, boleto), EConversao);
}

TEST_F(TesteBoleto, BancoDesconhecidoFalhaComAMensagemDoNome)
{
    auto t = TituloExemplo("999");
    TBoleto boleto;
    try {
        PrepararBoleto(t, boleto);
        FAIL() << "sem erro";
    } catch (const ECobranca& e) {
        // An unknown bank code fails with a message naming the code.
        EXPECT_STREQ(e.what(), "O banco 999 não está disponível");
    }
}

} // namespace
