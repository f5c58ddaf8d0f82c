/*
 * Checks the slip layouts that differ from the general one: bank 021, bank 104 and the
 * unregistered layout of bank 399. Each test builds a title with TituloTodasAsBandas or
 * TituloExemplo and fills it with that layout's own Preparar function. It then checks texts,
 * fonts, loaded images and fields that must be absent. Two tests check geometry: the columns of an
 * unfilled 104 layout, and where the beneficiary name moves when the address is hidden. A
 * parameterised suite covers the correspondent bank and the ASBACE key lines.
 */
#include "TitulosExemplo.h"
#include "cbPreencherBoleto.h"

namespace {

// The sample title for a bank, with both optional bands turned on and a beneficiary address set,
// so hidden or absent address fields can be told apart from empty ones.
TcbTitulo TituloTodasAsBandas(const char* banco)
{
    auto t = TituloExemplo(banco);
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.Cedente.EnderecoCedente = "Av. Central, 10 - Vitória/ES";
    return t;
}

// The label text that the 021 layout draws for the payment place.
const QString kLocalDesenhado = "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";

TEST_F(TesteBoleto, Banestes)
{
    auto t = TituloTodasAsBandas("021");
    TBoleto021 boleto;
    PrepararBoleto021(t, boleto);
    // This layout shows the nosso número as eight digits, a dash and DigitoNossoNumero. The same
    // text is used for the write-off code.
    const QString nosso = "01234567-" + QString::fromStdString(t.DigitoNossoNumero());
    ConferirPartes(boleto, {{"txtCodigoBanco", "021-3"},
                            {"lblLocalPagamento", kLocalDesenhado},
                            {"txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
                            {"txtNomeCedente", "COMÉRCIO DE PEÇAS LTDA"},
                            {"txtAgenciaCodigoCedente", "1234/00000123456-7"},
                            {"txtNossoNumero", nosso},
                            {"txtCarteira", "17"},
                            {"txtEspecieDocumento", "DM"},
                            {"txtUsoBanco", "USO"},
                            {"txtEspecieMoeda", "R$"},
                            {"txtAceite", "N"},
                            {"txtDataProcessamento", "14/12/2026"},
                            {"txtCodigoBaixa", nosso}});
    ConferirCampos(boleto, {{"txtCIP", "865"},
                            {"txtCip2", "865"},
                            {"txtCIP3", "865"},
                            {"txtCodigoBancoEntrega", "021-3"},
                            {"lblLocalPagamentoEntrega", "Local de Pagamento"},
                            {"txtNossoNumeroEntrega", nosso},
                            {"txtLinhaDigitavel3", QString::fromStdString(t.CodigoBarra()->LinhaDigitavel())}});
    // The compensation slip's payment place uses font size 8 here, against 7 in the general
    // layout.
    EXPECT_EQ(boleto.Caixa("txtLocalPagamento3").TamanhoFonte, 8);
    // The bank name is shown as loaded pictures in every part, and the text name fields do not
    // exist in this layout at all.
    for (const char* figura : {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2",
                               "imgNomeBancoBanestes3"})
        EXPECT_TRUE(boleto.Caixa(figura).Carregada) << figura;
    for (const char* nome : {"txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3", "txtNomeBancoEntrega"})
        EXPECT_FALSE(boleto.Possui(nome)) << nome;
}

TEST_F(TesteBoleto, BanestesNuncaMostraOEnderecoNaFichaDeCompensacao)
{
    auto t = TituloTodasAsBandas("021");
    TBoleto021 boleto;
    PrepararBoleto021(t, boleto);
    // The address is shown in the first two parts, but on the compensation slip it is hidden and
    // empty, even though the title has one.
    EXPECT_TRUE(boleto.Caixa("txtEnderecoCedente").Visivel);
    EXPECT_TRUE(boleto.Caixa("txtEnderecoCedente2").Visivel);
    const auto& endereco = boleto.Caixa("txtEnderecoCedente3");
    EXPECT_FALSE(endereco.Visivel);
    EXPECT_EQ(endereco.Texto, "");
    // With the address hidden, the beneficiary name on the compensation slip sits at (8, 72) and
    // its label's top is at 61.
    EXPECT_EQ(boleto.Caixa("txtNomeCedente3").Area.topLeft(), QPoint(8, 72));
    EXPECT_EQ(boleto.Caixa("lblNomeCedente3").Area.top(), 61);
}

// Correspondent and the beneficiary name it gives the Ficha de Registro; the other parts show the name alone.
class BanestesCorrespondente : public TesteBoleto, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BanestesCorrespondente, SoNaFichaDeRegistro)
{
    auto t = TituloTodasAsBandas("021");
    t.Cedente.ContaBancaria.BancoCorrespondente = GetParam().first;
    TBoleto021 boleto;
    PrepararBoleto021(t, boleto);
    // Only the registration slip's name (suffix "2") depends on the correspondent; "637" appends
    // the CNPJ, "707" appends the correspondent's name after a slash.
    ConferirCampos(boleto, {{"txtNomeCedenteEntrega", "COMÉRCIO DE PEÇAS LTDA"},
                            {"txtNomeCedente", "COMÉRCIO DE PEÇAS LTDA"},
                            {"txtNomeCedente2", QString::fromUtf8(GetParam().second)},
                            {"txtNomeCedente3", "COMÉRCIO DE PEÇAS LTDA"}});
}

INSTANTIATE_TEST_SUITE_P(Nomes, BanestesCorrespondente,
                         testing::Values(std::pair{"637", "COMÉRCIO DE PEÇAS LTDA      CNPJ: 12345678000195"},
                                         std::pair{"707", "COMÉRCIO DE PEÇAS LTDA / BANCO DAYCOVAL S.A"}));

// The receipt's typed line is shown or not; the title may still hold the key of another title.
class ChaveAsbace : public TesteBoleto, public testing::WithParamInterface<const char*> {};

TEST_P(ChaveAsbace, ChaveDesteTituloNasTresLinhas)
{
    auto t = TituloTodasAsBandas("021");
    t.Cedente.LinhaDigitavelRecibPagador = GetParam();
    // The expected key is worked out from this title's bar code before filling, and it has to be
    // 25 characters long.
    const QString chave = QString::fromStdString(t.CodigoBarra()->ChaveASBACE);
    ASSERT_EQ(chave.size(), 25);
    // A different key is stored in the title beforehand; filling must replace it with this title's
    // own key, as the last check shows.
    t.ChaveASBACE = "0000000000000000000000000";
    TBoleto021 boleto;
    PrepararBoleto021(t, boleto);
    const QString esperado = "CHAVE ASBACE: " + chave;
    ConferirCampos(boleto, {{"txtChaveASBACE1", esperado}, {"txtChaveASBACE2", esperado}, {"txtChaveASBACE3", esperado}});
    EXPECT_EQ(QString::fromStdString(t.ChaveASBACE), chave);
}

// Three values of LinhaDigitavelRecibPagador; none of them may change the key lines.
INSTANTIATE_TEST_SUITE_P(LinhaDigitavelRecibPagador, ChaveAsbace, testing::Values("1", "", "0"));

// Date of document and bank use 100 wide, number and wallet from 113, currency kind from 172, 55 wide.
TEST(BoletoCaixa, ColunasDasLinhasDeDocumentoEDeMoeda)
{
    // An unfilled 104 layout is used, so only the field rectangles are checked, not their texts.
    TBoleto104 boleto;
    // Each field is checked under the base name and the suffixes "2" and "3", one per part.
    for (const std::string sufixo : {"", "2", "3"}) {
        const auto area = [&](const char* campo) { return boleto.Caixa(campo + sufixo).Area; };
        for (const char* campo : {"txtDataDocumento", "txtUsoBanco"}) {
            EXPECT_GE(area(campo).left(), 0) << campo << sufixo;
            EXPECT_LT(area(campo).right(), 100) << campo << sufixo;
            EXPECT_GT(area(campo).width(), 90) << campo << sufixo;
        }
        for (const char* campo : {"txtNumeroDocumento", "txtCarteira"}) {
            EXPECT_GT(area(campo).left(), 113) << campo << sufixo;
            EXPECT_LT(area(campo).left(), 118) << campo << sufixo;
        }
        EXPECT_GT(area("txtEspecieMoeda").left(), 172) << sufixo;
        EXPECT_LT(area("txtEspecieMoeda").right(), 172 + 55) << sufixo;
        EXPECT_GT(area("txtEspecieMoeda").width(), 45) << sufixo;
    }
}

TEST_F(TesteBoleto, CaixaResponsabilidadeDoSacadorAvalista)
{
    auto t = TituloTodasAsBandas("104");
    t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
    TBoleto104 boleto;
    PrepararBoleto104(t, boleto);
    // With BoletoResponsabilidade "S", the instruction labels name the drawer or guarantor; only
    // the second part's label ends with a period.
    ConferirCampos(boleto, {{"lblInstrucoes", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"},
                            {"lblInstrucoes2", "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"},
                            {"lblInstrucoes3", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"}});
}

TEST_F(TesteBoleto, HsbcSemRegistro)
{
    auto t = TituloTodasAsBandas("399");
    // CobrancaRegistrada 0 with bank 399 selects this layout. The printed digit and the
    // installment are set so the test can show which fields use them.
    t.CobrancaRegistrada = 0;
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.Parcela = "02";
    TBoletoSemRegistro boleto;
    PrepararBoletoSemRegistro(t, boleto);
    const QString hsbc = "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
    // The unregistered layout appends the CNPJ to the beneficiary name, shows "REAL" as the
    // currency, and leaves the document kind, acceptance, processing date and write-off code
    // blank. In the receipt, the processing date is filled.
    ConferirPartes(boleto, {{"txtNomeBanco", "HSBC"},
                            {"txtCodigoBanco", "399-9"},
                            {"lblLocalPagamento", hsbc},
                            {"txtNomeCedente", "COMÉRCIO DE PEÇAS LTDA      CNPJ: 12345678000195"},
                            {"txtAgenciaCodigoCedente", "123456"},
                            {"txtParcela", "02"},
                            {"txtNossoNumero", "1234567"},
                            {"txtEspecieDocumento", ""},
                            {"txtAceite", ""},
                            {"txtDataProcessamento", ""},
                            {"txtCarteira", "17"},
                            {"txtEspecieMoeda", "REAL"},
                            {"txtCodigoBaixa", ""},
                            {"lblOutrasDeducoes", "(-) Outras Deduções"},
                            {"lblInstrucoes",
                             "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                             "beneficiário.)"}});
    ConferirCampos(boleto, {{"txtNomeBancoEntrega", "HSBC"},
                            {"lblLocalPagamentoEntrega", hsbc},
                            {"txtNomeCedenteEntrega", "COMÉRCIO DE PEÇAS LTDA"},
                            {"txtDataProcessamentoEntrega", "14/12/2026"},
                            {"txtNossoNumeroEntrega", "1234567"},
                            {"txtEspecieMoedaEntrega", "REAL"},
                            {"txtCedenteRuaNumeroComplementoBairro", "Av. Central"},
                            {"txtCedenteCEPEstado", "Sala 5"},
                            {"txtLinhaDigitavel3", QString::fromStdString(t.CodigoBarra()->LinhaDigitavel())}});
    // Every bank-name picture must be loaded except "imgNomeBancoReal3". The CIP and address
    // fields of the other layouts do not exist here.
    for (const char* figura : {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"})
        EXPECT_TRUE(boleto.Caixa(figura).Carregada) << figura;
    EXPECT_FALSE(boleto.Caixa("imgNomeBancoReal3").Carregada);
    for (const char* ausente : {"txtCIP", "txtEnderecoCedente", "txtEnderecoCedente3"})
        EXPECT_FALSE(boleto.Possui(ausente)) << ausente;
    // This layout's window title uses dashes between its parts and has no leading space.
    EXPECT_EQ(boleto.Titulo, "Cobrança - NF1001 - HSBC - Sacado: João da Silva");
}

TEST_F(TesteBoleto, HsbcSemRegistroNomeSemCnpjQuandoNaoHaNumero)
{
    auto t = TituloExemplo("399");
    t.CobrancaRegistrada = 0;
    // With the CPF/CGC cleared, the compensation slip shows the beneficiary name with no CNPJ
    // suffix.
    t.Cedente.NumeroCPFCGC.clear();
    TBoletoSemRegistro boleto;
    PrepararBoletoSemRegistro(t, boleto);
    EXPECT_EQ(TextoCampo(boleto, "txtNomeCedente3"), "COMÉRCIO DE PEÇAS LTDA");
}

TEST_F(TesteBoleto, HsbcSemRegistroRecusaNossoNumeroZero)
{
    auto t = TituloExemplo("399");
    t.CobrancaRegistrada = 0;
    // This layout also rejects an all-zero nosso número, with the same message as the general
    // layout.
    t.NossoNumero = "000";
    TBoletoSemRegistro boleto;
    try {
        PrepararBoletoSemRegistro(t, boleto);
        FAIL() << "sem erro";
    } catch (const ECobranca& e) {
        EXPECT_STREQ(e.what(), "Nosso Número em branco ou Inválido (000)!");
    }
}

} // namespace
