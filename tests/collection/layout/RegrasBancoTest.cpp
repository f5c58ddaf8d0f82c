/*
 * Checks the bank-specific rules that fill the slip's boxes: which logo pictures load or which
 * bank name is written, the bank code and check digit, the payment-place caption, values that are
 * hidden or shown, the payer number's format, the beneficiary name and address placement, and the
 * receipt header. Each test builds the bank's sample title, changes one setting and fills a
 * TBoleto through Preencher. The assertions then read boxes by name through TextoCampo, Caixa or
 * ConferirPartes.
 */
#include "TitulosExemplo.h"
#include "cbPreencherBoleto.h"

#include <set>

namespace {

// Names of the picture boxes in a band that hold a loaded image. A picture box that exists but was
// left unloaded is not counted, so an empty set means the band shows no logo.
std::set<std::string> FigurasCarregadas(const TBandaBoleto& ABanda)
{
    std::set<std::string> nomes;
    for (const auto& caixa : ABanda.Caixas)
        if (caixa.Tipo == TTipoCaixa::Figura && caixa.Carregada)
            nomes.insert(caixa.Nome);
    return nomes;
}

// Both optional bands are switched on before PrepararBoleto, so their boxes are filled too. It
// returns the boleto it was given so the call can be chained.
TBoleto& Preencher(TcbTitulo& t, TBoleto& boleto)
{
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    PrepararBoleto(t, boleto);
    return boleto;
}

// Per bank: the picture loaded in the compensation part and in the delivery receipt, and the text
// and type size of each part's name box. A bank may show a picture, a name, both or neither, and
// the two parts need not agree. For example, 033 has only a picture in the compensation part and
// only a name, at size 15, on the receipt.
struct CasoLogo {
    const char* Banco;
    const char* Figura3;       // compensation part's picture, "" for none
    QString Nome3;             // name box of the compensation part
    double Fonte3;
    const char* FiguraEntrega; // delivery receipt's picture, "" for none
    QString NomeEntrega;
    double FonteEntrega;
};

class LogoBanco : public TesteBoleto, public testing::WithParamInterface<CasoLogo> {};

TEST_P(LogoBanco, FiguraENomeDeCadaBanda)
{
    const auto& c = GetParam();
    auto t = TituloExemplo(c.Banco);
    TBoleto boleto;
    Preencher(t, boleto);
    // Turns an expected picture name into a one-element set, or "" into an empty set, so it can be
    // compared with FigurasCarregadas.
    const auto so = [](const char* nome) { return *nome ? std::set<std::string>{nome} : std::set<std::string>{}; };
    EXPECT_EQ(FigurasCarregadas(boleto.bandDetalhe()), so(c.Figura3));
    EXPECT_EQ(TextoCampo(boleto, "txtNomeBanco3"), c.Nome3);
    EXPECT_EQ(boleto.Caixa("txtNomeBanco3").TamanhoFonte, c.Fonte3);
    EXPECT_EQ(FigurasCarregadas(boleto.QRBandComprovanteEntrega()), so(c.FiguraEntrega));
    EXPECT_EQ(TextoCampo(boleto, "txtNomeBancoEntrega"), c.NomeEntrega);
    EXPECT_EQ(boleto.Caixa("txtNomeBancoEntrega").TamanhoFonte, c.FonteEntrega);
}

// Bank 004 writes its name at size 8 in both parts. Every other row keeps size 10, except 033's
// receipt at 15.
INSTANTIATE_TEST_SUITE_P(
    Bancos, LogoBanco,
    testing::Values(CasoLogo{"033", "imgNomeBancoSantander3", "", 10, "", "Santander", 15},
                    CasoLogo{"212", "imgNomeBancoOriginal3", "", 10, "imgNomeBancoEntregaOriginal", "", 10},
                    CasoLogo{"399", "imgNomeBanco03", "HSBC", 10, "imgNomeBancoEntrega", "HSBC", 10},
                    CasoLogo{"356", "imgNomeBancoReal3", "Banco Real ABN AMRO", 10, "imgNomeBancoEntregaReal",
                             "Banco Real ABN AMRO", 10},
                    CasoLogo{"748", "imgNomeBancoSicredi3", "", 10, "imgNomeBancoEntregaSicredi", "", 10},
                    CasoLogo{"707", "imgNomeBancoDaycoval3", "", 10, "", "", 10},
                    CasoLogo{"224", "imgNomeBancoFibra3", "", 10, "", "", 10},
                    CasoLogo{"004", "", "BANCO DO NORDESTE", 8, "", "BANCO DO NORDESTE", 8},
                    CasoLogo{"237", "", "BRADESCO S.A.", 10, "", "BRADESCO S.A.", 10}));

// Names are compared exactly, so the registration form's picture imgNomebancoFibra2, with its
// lower-case b, must keep that spelling, while the first part uses imgNomeBancoFibra1.
TEST_F(TesteBoleto, LogoDaFichaDeRegistroComSeuNomeComTrocaDeMinusculas)
{
    auto t = TituloExemplo("224");
    TBoleto boleto;
    Preencher(t, boleto);
    EXPECT_EQ(FigurasCarregadas(boleto.QRFichaRegistro()), std::set<std::string>{"imgNomebancoFibra2"});
    EXPECT_EQ(FigurasCarregadas(boleto.QRSubDetail1()), std::set<std::string>{"imgNomeBancoFibra1"});
}

// Per bank and correspondent: the code with check digit in the parts checked by ConferirPartes,
// the code on the delivery receipt, and the payment-place caption.
struct CasoCodigoBanco {
    const char* Banco;
    const char* Correspondente;
    QString Partes;
    QString Entrega;
    QString LegendaLocal;
};

class CodigoELocalDoBanco : public TesteBoleto, public testing::WithParamInterface<CasoCodigoBanco> {};

TEST_P(CodigoELocalDoBanco, NasQuatroBandas)
{
    const auto& c = GetParam();
    auto t = TituloExemplo(c.Banco);
    t.Cedente.ContaBancaria.BancoCorrespondente = c.Correspondente;
    TBoleto boleto;
    Preencher(t, boleto);
    ConferirPartes(boleto, {{"txtCodigoBanco", c.Partes}, {"lblLocalPagamento", c.LegendaLocal}});
    EXPECT_EQ(TextoCampo(boleto, "txtCodigoBancoEntrega"), c.Entrega);
}

const QString kAgencia = "Local de Pagamento (Pagável preferencialmente em qualquer Agência ";

// A correspondent changes the check digit printed after 237 (229 gives 2, 707 gives 4) and turns
// the caption into plain "Local de Pagamento". Without a correspondent, the caption is kAgencia
// plus the bank's name, or kAgencia closed by ")" when the name is empty. Bank 094 prints 1 in the
// parts but 9 on the receipt, and 748 prints X.
INSTANTIATE_TEST_SUITE_P(
    Bancos, CodigoELocalDoBanco,
    testing::Values(
        CasoCodigoBanco{"237", "229", "237-2", "237-2", "Local de Pagamento"},
        CasoCodigoBanco{"237", "707", "237-4", "237-4", "Local de Pagamento"},
        CasoCodigoBanco{"237", "", "237-2", "237-2", kAgencia + "BRADESCO S.A.)"},
        CasoCodigoBanco{"094", "", "094-1", "094-9", kAgencia + ")"},
        CasoCodigoBanco{"748", "", "748-X", "748-X", kAgencia + ")"},
        CasoCodigoBanco{"329", "", "329-8", "329-8", "Local de Pagamento"},
        CasoCodigoBanco{"341", "", "341-7", "341-7",
                        "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        CasoCodigoBanco{"399", "", "399-9", "399-9", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        CasoCodigoBanco{"409", "", "409-0", "409-0", "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
        CasoCodigoBanco{"004", "", "004-3", "004-3", kAgencia + "BANCO DO NORDESTE)"}));

// For bank 033 the compensation part's caption has an empty bank name while the receipt's caption
// carries it. This matches LogoBanco, where 033 writes its name only in the receipt's name box.
TEST_F(TesteBoleto, LegendaLocalDoComprovanteSegueONomeDaPropriaBanda)
{
    auto t = TituloExemplo("033");
    TBoleto boleto;
    Preencher(t, boleto);
    EXPECT_EQ(TextoCampo(boleto, "lblLocalPagamento3"), kAgencia + ")");
    EXPECT_EQ(TextoCampo(boleto, "lblLocalPagamentoEntrega"), kAgencia + "Santander)");
}

// A stored LocalPagamento for bank 409 is printed unchanged in both parts, at type size 8 in the
// compensation part.
TEST_F(TesteBoleto, LocalDePagamentoDo409ComoGuardado)
{
    auto t = TituloExemplo("409");
    t.LocalPagamento = "Pagável em qualquer banco";
    TBoleto boleto;
    Preencher(t, boleto);
    EXPECT_EQ(TextoCampo(boleto, "txtLocalPagamento3"), "Pagável em qualquer banco");
    EXPECT_EQ(TextoCampo(boleto, "txtLocalPagamentoEntrega"), "Pagável em qualquer banco");
    EXPECT_EQ(boleto.Caixa("txtLocalPagamento3").TamanhoFonte, 8);
}

// With CobrancaRegistrada 0, bank 341 blanks the portfolio, the value boxes and the two deduction
// and addition captions, even though all three values are set to 5 reais.
TEST_F(TesteBoleto, Banco341SemRegistroEsvaziaCarteiraValoresELegendas)
{
    auto t = TituloExemplo("341");
    t.CobrancaRegistrada = 0;
    t.DescontoAbatimento = t.ValorCobrado = t.ValorOutrosCreditos = Currency::FromReais(5);
    TBoleto boleto;
    Preencher(t, boleto);
    ConferirPartes(boleto, {{"txtCarteira", ""},
                            {"txtValorDescontoAbatimento", ""},
                            {"txtValorMoraMultaB", ""},
                            {"txtValorCobrado", ""},
                            {"lblOutrasDeducoes", ""},
                            {"lblOutrosAcrescimos", ""}});
}

// When registered, bank 341 prints positive values with a thousands dot and a decimal comma, so
// 150075 cents becomes 1.500,75. The collected value of -1 real is left blank. The portfolio 017
// comes from the sample title.
TEST_F(TesteBoleto, Banco341RegistradoMostraValoresPositivos)
{
    auto t = TituloExemplo("341");
    t.DescontoAbatimento = Currency::FromReais(5);
    t.ValorOutrosCreditos = Currency::FromCents(150075);
    t.ValorCobrado = Currency::FromReais(-1);
    TBoleto boleto;
    Preencher(t, boleto);
    EXPECT_EQ(TextoCampo(boleto, "txtValorDescontoAbatimento3"), "5,00");
    EXPECT_EQ(TextoCampo(boleto, "txtValorMoraMultaB3"), "1.500,75");
    EXPECT_EQ(TextoCampo(boleto, "txtValorCobrado3"), "");
    EXPECT_EQ(TextoCampo(boleto, "txtCarteira3"), "017");
}

struct CasoCarteira {
    const char* Carteira;
    QString Impressa;
};

class CarteiraSantander : public TesteBoleto, public testing::WithParamInterface<CasoCarteira> {};

TEST_P(CarteiraSantander, Carteira101ImprimeRCR)
{
    auto t = TituloExemplo("033");
    t.Carteira = GetParam().Carteira;
    TBoleto boleto;
    Preencher(t, boleto);
    ConferirPartes(boleto, {{"txtCarteira", GetParam().Impressa}});
}

// Only portfolio 101 is replaced, by RCR; 102 prints as stored.
INSTANTIATE_TEST_SUITE_P(Carteiras, CarteiraSantander,
                         testing::Values(CasoCarteira{"101", "RCR"}, CasoCarteira{"102", "102"}));

// CobrancaRegistrada 2 still gets bank 399's registered layout. The agency and code, document
// kind, currency and write-off code all come from the sample title, and the receipt's currency box
// shows REAL too.
TEST_F(TesteBoleto, Banco399RegistradoNoLayoutGeral)
{
    auto t = TituloExemplo("399");
    t.CobrancaRegistrada = 2;
    TBoleto boleto;
    Preencher(t, boleto);
    ConferirPartes(boleto, {{"txtAgenciaCodigoCedente", "123456"},
                            {"txtEspecieDocumento", "PD"},
                            {"txtEspecieMoeda", "REAL"},
                            {"txtCodigoBaixa", "1234567"}});
    EXPECT_EQ(TextoCampo(boleto, "txtEspecieMoedaEntrega"), "REAL");
}

struct CasoPagador {
    TTipoInscricao Tipo;
    const char* Numero;
    QString Impresso;
};

class NumeroDoPagador : public TesteBoleto, public testing::WithParamInterface<CasoPagador> {};

TEST_P(NumeroDoPagador, PeloTipoDeInscricao)
{
    auto t = TituloExemplo("237");
    t.Sacado.TipoInscricao = GetParam().Tipo;
    t.Sacado.NumeroCPFCGC = GetParam().Numero;
    TBoleto boleto;
    Preencher(t, boleto);
    EXPECT_EQ(TextoCampo(boleto, "txtSacadoCPFCGC3"), GetParam().Impresso);
}

// The registration type picks the format: 11 digits get the CPF mask and 14 get the CNPJ mask,
// each with its prefix. tiOutro prints the number exactly as stored, punctuation included.
INSTANTIATE_TEST_SUITE_P(Tipos, NumeroDoPagador,
                         testing::Values(CasoPagador{tiPessoaFisica, "12345678901", "CPF: 123.456.789-01"},
                                         CasoPagador{tiPessoaJuridica, "12345678000195", "CNPJ: 12.345.678/0001-95"},
                                         CasoPagador{tiOutro, "12.345-X", "12.345-X"}));

// The sample title has no guarantor, so the caption and both boxes are empty, both unsuffixed and
// in their "3" copies.
TEST_F(TesteBoleto, SemAvalistaSomemLegendaECaixas)
{
    auto t = TituloExemplo("237");
    TBoleto boleto;
    Preencher(t, boleto);
    for (const char* s : {"", "3"})
        for (const char* base : {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC"})
            EXPECT_EQ(TextoCampo(boleto, base + std::string(s)), "") << base << s;
}

struct CasoCorrespondente {
    const char* Correspondente;
    QString Partes;
    QString Entrega;
};

class NomeDoBeneficiario : public TesteBoleto, public testing::WithParamInterface<CasoCorrespondente> {};

TEST_P(NomeDoBeneficiario, PeloCorrespondente)
{
    auto t = TituloExemplo("237");
    t.Cedente.ContaBancaria.BancoCorrespondente = GetParam().Correspondente;
    TBoleto boleto;
    Preencher(t, boleto);
    ConferirPartes(boleto, {{"txtNomeCedente", GetParam().Partes}});
    EXPECT_EQ(TextoCampo(boleto, "txtNomeCedenteEntrega"), GetParam().Entrega);
}

// A correspondent adds to the beneficiary name. With 707, a slash and the bank's name follow it in
// every part. With 637, the CNPJ follows after spaces in the parts checked by ConferirPartes,
// while the receipt keeps the bare name.
INSTANTIATE_TEST_SUITE_P(
    Correspondentes, NomeDoBeneficiario,
    testing::Values(CasoCorrespondente{"", "COMÉRCIO DE PEÇAS LTDA", "COMÉRCIO DE PEÇAS LTDA"},
                    CasoCorrespondente{"707", "COMÉRCIO DE PEÇAS LTDA / BANCO DAYCOVAL S.A",
                                       "COMÉRCIO DE PEÇAS LTDA / BANCO DAYCOVAL S.A"},
                    CasoCorrespondente{"637", "COMÉRCIO DE PEÇAS LTDA      CNPJ: 12345678000195",
                                       "COMÉRCIO DE PEÇAS LTDA"}));

// Expected positions for each part, in the order of the box suffixes "", "2" and "3".
struct CasoEndereco {
    const char* Endereco;
    bool Visivel;
    // name top, address top, name left, caption top; per part
    int Posicoes[3][4];
};

class EnderecoDoBeneficiario : public TesteBoleto, public testing::WithParamInterface<CasoEndereco> {};

TEST_P(EnderecoDoBeneficiario, MoveONomeConformeHajaEndereco)
{
    auto t = TituloExemplo("237");
    t.Cedente.EnderecoCedente = GetParam().Endereco;
    TBoleto boleto;
    Preencher(t, boleto);
    const char* sufixos[] = {"", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        const std::string s = sufixos[i];
        const auto& p = GetParam().Posicoes[i];
        const auto& nome = boleto.Caixa("txtNomeCedente" + s);
        const auto& endereco = boleto.Caixa("txtEnderecoCedente" + s);
        EXPECT_EQ(endereco.Visivel, GetParam().Visivel) << s;
        EXPECT_EQ(endereco.Texto, QString(GetParam().Endereco)) << s;
        EXPECT_EQ(nome.Area.top(), p[0]) << s;
        EXPECT_EQ(endereco.Area.top(), p[1]) << s;
        EXPECT_EQ(nome.Area.left(), p[2]) << s;
        EXPECT_EQ(boleto.Caixa("lblNomeCedente" + s).Area.top(), p[3]) << s;
    }
}

// With an address, the name box moves right from 8 to 48 and about 10 units up (71 to 61 in the
// first part), and its caption moves 2 down. Without one, the address box is hidden and empty. The
// address box keeps the same top in both cases.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnderecoDoBeneficiario,
    testing::Values(CasoEndereco{"Av. Central, 10", true, {{61, 74, 48, 63}, {59, 72, 48, 61}, {63, 76, 48, 65}}},
                    CasoEndereco{"", false, {{71, 74, 8, 61}, {68, 72, 8, 59}, {72, 76, 8, 61}}}));

struct CasoRecibo {
    const char* Valor;
    bool ComLinha;
};

class CabecalhoDoRecibo : public TesteBoleto, public testing::WithParamInterface<CasoRecibo> {};

// LinhaDigitavelRecibPagador "1" shows the digitable line and the "Recibo Pagador" caption in the
// receipt header. Any other value, here "" and "0", hides both and shows lblReciboSacado instead,
// whose text stays the same either way.
TEST_P(CabecalhoDoRecibo, LinhaDigitavelOuReciboDoPagador)
{
    auto t = TituloExemplo("237");
    t.Cedente.LinhaDigitavelRecibPagador = GetParam().Valor;
    TBoleto boleto;
    Preencher(t, boleto);
    const bool com = GetParam().ComLinha;
    const auto& linha = boleto.Caixa("txtLinhaDigitavel");
    EXPECT_EQ(linha.Visivel, com);
    EXPECT_EQ(linha.Texto, com ? QString::fromStdString(t.CodigoBarra()->LinhaDigitavel()) : QString());
    EXPECT_EQ(boleto.Caixa("lblReciboPagador").Visivel, com);
    EXPECT_EQ(TextoCampo(boleto, "lblReciboPagador"), com ? "Recibo Pagador" : "");
    EXPECT_EQ(boleto.Caixa("lblReciboSacado").Visivel, !com);
    EXPECT_EQ(TextoCampo(boleto, "lblReciboSacado"), "Recibo do Pagador");
}

INSTANTIATE_TEST_SUITE_P(Valores, CabecalhoDoRecibo,
                         testing::Values(CasoRecibo{"1", true}, CasoRecibo{"", false}, CasoRecibo{"0", false}));

// BoletoResponsabilidade "S" replaces the instructions caption with the guarantor-responsibility
// wording in every checked part.
TEST_F(TesteBoleto, ResponsabilidadeDoSacadorAvalista)
{
    auto t = TituloExemplo("237");
    t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
    TBoleto boleto;
    Preencher(t, boleto);
    ConferirPartes(boleto, {{"lblInstrucoes", "Instruções (Todas as informações deste bloqueto são de exclusiva "
                                              "responsabilidade do Sacador/Avalista.)"}});
}

// A zero DataDocumento prints nothing, while the sample's due date still prints as 31/12/2026.
TEST_F(TesteBoleto, DataNaoInformadaNaoImprime)
{
    auto t = TituloExemplo("237");
    t.DataDocumento = 0;
    TBoleto boleto;
    Preencher(t, boleto);
    EXPECT_EQ(TextoCampo(boleto, "txtDataDocumento3"), "");
    EXPECT_EQ(TextoCampo(boleto, "txtDataVencimento3"), "31/12/2026");
}

} // namespace
