/*
 * Tests the CNAB400 remessa writer and retorno reader for banks 341 and 653, checking each against
 * fixed 400-column records. Every test builds a TcbCobranca, gets a fresh rule object with
 * Regra(), and calls either GerarRemessa or LerRetorno. Generated lines are checked field by
 * field. Retorno input is assembled with Registro and read back into titles. Registro and
 * ConferirRegistro take 1-based column positions, while the direct substr checks use 0-based
 * offsets, so column 95 is checked as substr(94, 6).
 */
#include "cbCnab400Itau.h"
#include "cbData.h"
#include "cbRegistro.h"

#include "Exemplos.h"

#include <gtest/gtest.h>

namespace {

using namespace cbteste;
using Linhas = std::vector<std::string>;

// Test parameter for one bank: its three-digit code, the name used in error messages, and the text
// expected in the remessa header at column 80.
struct Banco {
    std::string codigo;
    std::string nome;
    std::string nomeNoHeader;
};

// Runs every test once per Banco value given in INSTANTIATE_TEST_SUITE_P, so each expectation must
// hold for both banks.
class Cnab400ItauTest : public testing::TestWithParam<Banco> {
protected:
    // Builds the rule class by name, "TcbBanco" plus the code, so each call returns a new,
    // separate instance.
    std::unique_ptr<TcbBancoRegra> Regra() const { return CriarInstanciaClasse("TcbBanco" + GetParam().codigo); }

    // Records a failed generation without stopping the test and still returns whatever lines were
    // filled, so callers must check the size before indexing.
    Linhas Gerar(TcbCobranca& c) const
    {
        Linhas remessa;
        EXPECT_TRUE(Regra()->GerarRemessa(c, remessa));
        return remessa;
    }

    // Minimal retorno header: the record type and literal at column 1, the cedente name at 47, the
    // bank code at 77, the file date as DDMMYY at 95 and the file number at 109; tests patch
    // single fields of it to build bad headers.
    std::string HeaderRetorno() const
    {
        return Registro(400, {{1, "02RETORNO01COBRANCA"}, {47, "EMPRESA CEDENTE LTDA"}, {77, GetParam().codigo},
                              {95, "150325"}, {109, "00042"}});
    }
};

// The second title varies only fields that need padding or truncation, so the record-wide check on
// the first detail and the spot checks on the second together cover all columns.
TEST_P(Cnab400ItauTest, RemessaTemHeaderDetalhesETrailerComTodosOsCampos)
{
    const std::string& banco = GetParam().codigo;
    TcbCobranca c;
    c.DataArquivo = Dia(2025, 3, 1);
    c.Titulos.Add(TituloCompleto(banco));
    TcbTitulo segundo = TituloCompleto(banco);
    segundo.DataDesconto = 0;
    segundo.Sacado.Endereco.CEP = "12345";
    segundo.Sacado.Nome = "Nome muito longo de um sacado que não cabe no campo";
    c.Titulos.Add(segundo);

    const Linhas remessa = Gerar(c);
    // One header, one detail per title and one trailer; the sequence number at column 395 runs
    // 000001 to 000004 across them.
    ASSERT_EQ(remessa.size(), 4u);
    // The header date 010325 comes from DataArquivo, Dia(2025, 3, 1), written as DDMMYY.
    ConferirRegistro(remessa[0], {{1, "01REMESSA01"}, {12, A("COBRANCA", 15)}, {27, "1234"}, {31, "00"},
                                  {33, "67890"}, {38, "1"}, {39, Brancos(8)}, {47, A("EMPRESA CEDENTE LTDA", 30)},
                                  {77, banco}, {80, GetParam().nomeNoHeader}, {95, "010325"}, {101, Brancos(294)},
                                  {395, "000001"}});
    const Campos detalhe = {
        {1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00"}, {24, "67890"}, {29, "1"},
        {30, Brancos(8)}, {38, A("SEU-001", 25)}, {63, "12345678"}, {71, Zeros(13)}, {84, "109"},
        {87, Brancos(21)}, {108, "I"}, {109, "01"}, {111, A("DOC123", 10)}, {121, "100325"},
        {127, "0000000123456"}, {140, banco}, {143, "00000"}, {148, "01"}, {150, "A"}, {151, "010225"},
        {157, Brancos(4)}, {161, "0000000000123"}, {174, "050325"}, {180, "0000000001000"},
        {193, "0000000000045"}, {206, "0000000000500"}, {219, "01"}, {221, "00012345678901"},
        {235, A("JOSE DA SILVA", 30)}, {265, Brancos(10)}, {275, A("RUA DAS FLORES 100 APTO 2", 40)},
        {315, A("CENTRO", 12)}, {327, "12345678"}, {335, A("SAO PAULO", 15)}, {350, "SP"}, {352, Brancos(43)},
        {395, "000002"}};
    ConferirRegistro(remessa[1], detalhe);

    // A zero DataDesconto is written as six zeros at column 174, not as a formatted date.
    EXPECT_EQ(remessa[2].substr(173, 6), "000000");
    // The 5-digit CEP is padded on the right with zeros to fill the 8-column field.
    EXPECT_EQ(remessa[2].substr(326, 8), "12345000");
    // The name is upper-cased and cut at 30 columns, so it ends with the space after "SACADO".
    EXPECT_EQ(remessa[2].substr(234, 30), "NOME MUITO LONGO DE UM SACADO ");
    EXPECT_EQ(remessa[2].substr(394, 6), "000003");
    ConferirRegistro(remessa[3], {{1, "9"}, {2, Brancos(393)}, {395, "000004"}});
}

// A zero date is written as 301299 in both detail date fields. The header also shows 301299
// because DataArquivo is never set here.
TEST_P(Cnab400ItauTest, DataNaoInformadaSaiComoDataZero)
{
    TcbCobranca c;
    TcbTitulo T = TituloCompleto(GetParam().codigo);
    T.DataVencimento = 0;
    T.DataDocumento = 0;
    c.Titulos.Add(T);
    const Linhas remessa = Gerar(c);
    EXPECT_EQ(remessa[0].substr(94, 6), "301299");
    EXPECT_EQ(remessa[1].substr(120, 6), "301299");
    EXPECT_EQ(remessa[1].substr(150, 6), "301299");
}

// Pairs an enum value, stored as int, with the two-character code expected for it in the file.
struct ParCodigoItau {
    int valor;
    std::string codigo;
};

TEST_P(Cnab400ItauTest, CodigosDeOcorrenciaEEspecieDaRemessa)
{
    const std::vector<ParCodigoItau> ocorrencias = {
        {toRemessaRegistrar, "01"}, {toRemessaBaixar, "02"}, {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"}, {toRemessaAlterarVencimento, "06"},
        {toRemessaAlterarNumeroControle, "08"}, {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "18"}, {toRemessaDispensarJuros, "47"}};
    const std::vector<ParCodigoItau> especies = {
        {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edNotaPromissoria, "02"},
        {edNotaPromissoriaRural, "02"}, {edNotaSeguro, "03"}, {edMensalidadeEscolar, "04"}, {edRecibo, "05"},
        {edContrato, "06"}, {edCosseguros, "07"}, {edDuplicataServico, "08"}, {edDuplicataServicoIndicacao, "08"},
        {edLetraCambio, "09"}, {edNotaDebito, "13"}, {edCheque, "99"}, {edWarrant, "99"}};
    TcbCobranca c;
    for (const ParCodigoItau& p : ocorrencias) {
        TcbTitulo T = TituloCompleto(GetParam().codigo);
        T.TipoOcorrencia = static_cast<TTipoOcorrencia>(p.valor);
        c.Titulos.Add(T);
    }
    for (const ParCodigoItau& p : especies) {
        TcbTitulo T = TituloCompleto(GetParam().codigo);
        T.EspecieDocumento = static_cast<TEspecieDocumento>(p.valor);
        c.Titulos.Add(T);
    }
    const Linhas remessa = Gerar(c);
    for (std::size_t i = 0; i < ocorrencias.size(); ++i)
        EXPECT_EQ(remessa[1 + i].substr(108, 2), ocorrencias[i].codigo) << "ocorrência " << ocorrencias[i].valor;
    for (std::size_t i = 0; i < especies.size(); ++i)
        EXPECT_EQ(remessa[1 + ocorrencias.size() + i].substr(147, 2), especies[i].codigo)
            << "espécie " << especies[i].valor;
}

// Each listed occurrence has no remessa code, including a retorno-only one, and must throw
// ECobranca naming the title's nosso número and seu número instead of returning.
TEST_P(Cnab400ItauTest, RemessaRecusaOcorrenciaSemCodigoETituloDeOutroBanco)
{
    const std::string& banco = GetParam().codigo;
    for (const TTipoOcorrencia o : {toRemessaConcederDesconto, toRemessaDebitarEmConta, toRemessaOutrasOcorrencias,
                                    toRetornoLiquidado}) {
        TcbCobranca c;
        TcbTitulo T = TituloCompleto(banco);
        T.TipoOcorrencia = o;
        c.Titulos.Add(T);
        Linhas remessa;
        try {
            Regra()->GerarRemessa(c, remessa);
            ADD_FAILURE() << "ocorrência " << o << " aceita";
        } catch (const ECobranca& e) {
            EXPECT_STREQ(e.what(), "Ocorrência inválida em remessa - Nosso número: 12345678 / Seu número: SEU-001");
        }
    }

    // The first title is valid, so the bank error comes from the second title, and the message
    // names the suite's own bank, not 237.
    TcbCobranca c;
    c.Titulos.Add(TituloCompleto(banco));
    c.Titulos.Add(TituloCompleto("237"));
    Linhas remessa;
    try {
        Regra()->GerarRemessa(c, remessa);
        ADD_FAILURE() << "título do banco 237 aceito";
    } catch (const ECobranca& e) {
        EXPECT_EQ(std::string(e.what()), "Titulo não pertence ao banco " + banco + " - " + GetParam().nome);
    }
}

// The third record has type 2 and an invalid occurrence, yet the read succeeds with two titles, so
// only type 1 records become titles.
TEST_P(Cnab400ItauTest, RetornoLeTodosOsCamposDoHeaderEDosDetalhes)
{
    const std::string& banco = GetParam().codigo;
    const Linhas retorno = {
        HeaderRetorno(),
        Registro(400, {{1, "1"}, {2, "01"}, {4, "12345678000195"}, {18, "1234"}, {24, "67890"}, {29, "1"},
                       {38, "SEU-001"}, {63, "12345678"}, {83, "109"}, {109, "06"}, {153, "0000000123456"},
                       {174, "01"}, {176, "0000000000250"}, {215, "0000000000045"}, {228, "0000000000500"},
                       {241, "0000000001000"}, {267, "0000000000123"}, {280, "  00000000077"}, {296, "160325"},
                       {325, "JO\xC3O DA SILVA"}}),
        Registro(400, {{1, "2"}, {109, "XX"}}),
        Registro(400, {{1, "1"}, {2, "07"}, {109, "99"}, {153, Zeros(13)}, {174, "  "}, {176, Zeros(13)},
                       {215, Zeros(13)}, {228, Zeros(13)}, {241, Zeros(13)}, {267, Zeros(13)},
                       {280, Brancos(12) + "0"}, {296, "000000"}}),
        Registro(400, {{1, "9"}})};
    TcbCobranca c;
    c.NomeArquivo = "retorno.ret";
    // The header gives DataArquivo 15/03/2025 from 150325 and NumeroArquivo 42 from 00042 at
    // column 109.
    ASSERT_TRUE(Regra()->LerRetorno(c, retorno));

    EXPECT_EQ(c.DataArquivo, Dia(2025, 3, 15));
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TcbTitulo& T = c.Titulos[0];
    // Inscription type 01 reads as tiPessoaFisica, while 07 in the second detail falls back to
    // tiOutro.
    EXPECT_EQ(T.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(T.Cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(T.Cedente.Nome, "EMPRESA CEDENTE LTDA");
    EXPECT_EQ(T.Cedente.ContaBancaria.Banco.Codigo(), banco);
    EXPECT_EQ(T.Cedente.ContaBancaria.CodigoAgencia, "1234");
    // Agency and account fill both the bank account and the cedente code fields, and the single
    // digit at column 29 fills both digit fields.
    EXPECT_EQ(T.Cedente.ContaBancaria.NumeroConta, "67890");
    EXPECT_EQ(T.Cedente.CodigoCedente, "67890");
    EXPECT_EQ(T.Cedente.ContaBancaria.DigitoConta, "1");
    EXPECT_EQ(T.Cedente.DigitoCodigoCedente, "1");
    EXPECT_EQ(T.SeuNumero, A("SEU-001", 25));
    EXPECT_EQ(T.NossoNumero, "12345678");
    EXPECT_EQ(T.Carteira, "109");
    EXPECT_EQ(T.TipoOcorrencia, toRetornoLiquidado);
    // Amounts are read as cents, so 0000000123456 becomes 1234.56.
    EXPECT_EQ(T.ValorDocumento, Currency::FromCents(123456));
    EXPECT_EQ(T.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(T.ValorDespesaCobranca, Currency::FromCents(250));
    EXPECT_EQ(T.ValorIOF, Currency::FromCents(45));
    EXPECT_EQ(T.ValorAbatimento, Currency::FromCents(500));
    EXPECT_EQ(T.ValorDesconto, Currency::FromCents(1000));
    EXPECT_EQ(T.ValorMoraJuros, Currency::FromCents(123));
    // Column 280 carries leading spaces, "  00000000077", and still reads as 77 cents; all blanks
    // followed by "0" reads as zero.
    EXPECT_EQ(T.ValorOutrosCreditos, Currency::FromCents(77));
    // DataCredito 160325 reads as 16/03/2025, while 000000 in the second detail reads as a zero
    // date.
    EXPECT_EQ(T.DataCredito, Dia(2025, 3, 16));
    // The name field is written from a single non-ASCII byte, and the expected text is padded to
    // 31 rather than 30.
    EXPECT_EQ(T.Sacado.Nome, A("JOÃO DA SILVA", 31));
    EXPECT_EQ(T.Sacado.TipoInscricao, tiOutro);

    const TcbTitulo& U = c.Titulos[1];
    EXPECT_EQ(U.Cedente.TipoInscricao, tiOutro);
    EXPECT_EQ(U.TipoOcorrencia, toRetornoOutrasOcorrencias);
    EXPECT_EQ(U.EspecieDocumento, edOutros);
    EXPECT_EQ(U.ValorOutrosCreditos, Currency());
    EXPECT_EQ(U.DataCredito, 0);
    EXPECT_EQ(U.NossoNumero, Brancos(8));
}

// Each record read becomes one title in input order, so title i is compared against input record
// i.
TEST_P(Cnab400ItauTest, RetornoTraduzCodigosDeOcorrenciaEEspecie)
{
    // The int in each pair is only a key into the tipos map below, not an enum value; for example
    // codes 26, 30 and 33 all expect the type stored under key 68.
    const std::vector<ParCodigoItau> ocorrencias = {
        {2, "02"}, {3, "03"}, {6, "06"}, {6, "08"}, {9, "09"}, {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"},
        {16, "16"}, {16, "17"}, {19, "19"}, {20, "20"}, {23, "23"}, {32, "32"}, {34, "34"}, {34, "45"}, {35, "35"},
        {35, "46"}, {68, "26"}, {68, "30"}, {68, "33"}, {68, "36"}, {68, "44"}, {68, "48"}, {68, "51"}, {68, "56"},
        {70, "01"}, {70, "31"}, {70, "47"}, {70, "57"}};
    const std::map<int, TTipoOcorrencia> tipos = {
        {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
        {9, toRetornoBaixado}, {11, toRetornoTituloEmSer}, {12, toRetornoAbatimentoConcedido},
        {13, toRetornoAbatimentoCancelado}, {14, toRetornoVencimentoAlterado}, {16, toRetornoComandoRecusado},
        {19, toRetornoRecebimentoInstrucaoProtestar}, {20, toRetornoRecebimentoInstrucaoSustarProtesto},
        {23, toRetornoEncaminhadoACartorio}, {32, toRetornoProtestado}, {34, toRetornoDespesasProtesto},
        {35, toRetornoDespesasSustacaoProtesto}, {68, toRetornoDebitoTarifas}, {70, toRetornoOutrasOcorrencias}};
    // Unlisted species codes, including 10, 99 and two blanks, all read as edOutros.
    const std::vector<std::pair<std::string, TEspecieDocumento>> especies = {
        {"01", edDuplicataMercantil}, {"02", edNotaPromissoria}, {"03", edNotaSeguro},
        {"04", edMensalidadeEscolar}, {"05", edRecibo}, {"06", edContrato}, {"07", edCosseguros},
        {"08", edDuplicataServico}, {"09", edLetraCambio}, {"13", edNotaDebito}, {"10", edOutros},
        {"99", edOutros}, {"  ", edOutros}};

    // All amount fields are zeros and the credit date is valid, so only the occurrence and species
    // columns vary between detail records.
    const auto detalhe = [](const std::string& AOcorrencia, const std::string& AEspecie) {
        return Registro(400, {{1, "1"}, {109, AOcorrencia}, {153, Zeros(13)}, {174, AEspecie}, {176, Zeros(13)},
                              {215, Zeros(13)}, {228, Zeros(13)}, {241, Zeros(13)}, {267, Zeros(13)},
                              {280, Zeros(13)}, {296, "010125"}});
    };
    Linhas retorno = {HeaderRetorno()};
    for (const ParCodigoItau& p : ocorrencias)
        retorno.push_back(detalhe(p.codigo, "01"));
    for (const auto& [codigo, especie] : especies)
        retorno.push_back(detalhe("02", codigo));
    retorno.push_back(Registro(400, {{1, "9"}}));

    TcbCobranca c;
    ASSERT_TRUE(Regra()->LerRetorno(c, retorno));
    ASSERT_EQ(c.Titulos.Count(), static_cast<int>(ocorrencias.size() + especies.size()));
    for (std::size_t i = 0; i < ocorrencias.size(); ++i)
        EXPECT_EQ(c.Titulos[static_cast<int>(i)].TipoOcorrencia, tipos.at(ocorrencias[i].valor))
            << "código " << ocorrencias[i].codigo;
    for (std::size_t i = 0; i < especies.size(); ++i)
        EXPECT_EQ(c.Titulos[static_cast<int>(ocorrencias.size() + i)].EspecieDocumento, especies[i].second)
            << "espécie '" << especies[i].first << "'";
}

// Reading replaces the titles already held, so the 341 title added before the read is gone even
// when the suite runs for bank 653.
TEST_P(Cnab400ItauTest, RetornoComSoHeaderETrailerNaoTemTitulos)
{
    TcbCobranca c;
    c.Titulos.Add(TituloCompleto("341"));
    ASSERT_TRUE(Regra()->LerRetorno(c, {HeaderRetorno(), Registro(400, {{1, "9"}})}));
    EXPECT_EQ(c.Titulos.Count(), 0);
}

// Two-digit years use a pivot: 70 reads as 1970, while 69 reads as 2069.
TEST_P(Cnab400ItauTest, AnoDeDoisDigitosAcimaDe69EDoSeculoPassado)
{
    for (const auto& [texto, data] : {std::pair{"010170", Dia(1970, 1, 1)}, std::pair{"311269", Dia(2069, 12, 31)}}) {
        std::string header = HeaderRetorno();
        header.replace(94, 6, texto);
        TcbCobranca c;
        ASSERT_TRUE(Regra()->LerRetorno(c, {header, Registro(400, {{1, "9"}})}));
        EXPECT_EQ(c.DataArquivo, data) << texto;
    }
}

// Every rejected input must leave the caller's titles, DataArquivo and NumeroArquivo exactly as
// they were before the call.
TEST_P(Cnab400ItauTest, RetornoRecusadoDeixaOsTitulosDoChamador)
{
    const std::string& banco = GetParam().codigo;
    // Occurrence "0X" is not a number, so the failure comes from a detail after a valid header.
    const std::string detalheRuim = Registro(400, {{1, "1"}, {109, "0X"}});
    std::string outroBanco = HeaderRetorno();
    outroBanco.replace(76, 3, "237");
    std::string remessa = HeaderRetorno();
    // Overwrites the first 19 columns with the remessa literal, so the header no longer reads as a
    // retorno.
    remessa.replace(0, 19, "01REMESSA01COBRANCA");
    std::string dataRuim = HeaderRetorno();
    // Day 32 is not a valid date.
    dataRuim.replace(94, 6, "320125");

    // The remessa case's message uses c.NomeArquivo, which is set to ret.ret inside the loop.
    const std::vector<std::pair<Linhas, std::string>> casos = {
        {{}, "O retorno está vazio. Não há dados para processar"},
        {{remessa, Registro(400, {{1, "9"}})}, "ret.ret não é um arquivo de retorno de cobrança"},
        {{outroBanco, Registro(400, {{1, "9"}})},
         "Este não é um retorno de cobrança do banco " + banco + " - " + GetParam().nome},
        {{HeaderRetorno(), detalheRuim, Registro(400, {{1, "9"}})}, ""},
        {{dataRuim, Registro(400, {{1, "9"}})}, ""}};
    for (const auto& [linhas, mensagem] : casos) {
        TcbCobranca c;
        c.NomeArquivo = "ret.ret";
        c.DataArquivo = Dia(2020, 1, 1);
        c.NumeroArquivo = 7;
        c.Titulos.Add(TituloCompleto(banco));
        ConferirRecusa([this, &c, &linhas = linhas] { Regra()->LerRetorno(c, linhas); }, mensagem);
        EXPECT_EQ(c.Titulos.Count(), 1);
        EXPECT_EQ(c.Titulos[0].NossoNumero, "12345678");
        EXPECT_EQ(c.DataArquivo, Dia(2020, 1, 1));
        EXPECT_EQ(c.NumeroArquivo, 7);
    }
}

// Round trip: generates a remessa for three titles, builds a retorno by copying the shared fields
// from it, and checks that reading it back returns the same cedente and title data.
TEST_P(Cnab400ItauTest, RemessaLidaComoRetornoDevolveOsCamposComuns)
{
    TcbCobranca c;
    PreencherCobranca(c, GetParam().codigo, 3);
    const Linhas remessa = Gerar(c);

    // The header keeps the cedente name, bank and date columns (start, length) from the remessa
    // and overwrites the type literal and the file number.
    Linhas retorno = {CopiarCampos(remessa[0], 400, {{47, 30}, {77, 3}, {95, 6}},
                                   {{1, "02RETORNO01COBRANCA"}, {109, "00001"}})};
    // Skips the first and last lines so only the detail records are rebuilt; the trailer is reused
    // unchanged.
    for (std::size_t i = 1; i + 1 < remessa.size(); ++i)
        retorno.push_back(CopiarCampos(remessa[i], 400, {{1, 1}, {2, 2}, {4, 14}, {18, 4}, {24, 5}, {29, 1},
                                                         {38, 25}, {63, 8}},
                                       {{83, "109"}, {109, "02"}, {153, Zeros(13)}, {176, Zeros(13)},
                                        {215, Zeros(13)}, {228, Zeros(13)}, {241, Zeros(13)}, {267, Zeros(13)},
                                        {280, Zeros(13)}, {296, "000000"}}));
    retorno.push_back(remessa.back());

    TcbCobranca lido;
    ASSERT_TRUE(Regra()->LerRetorno(lido, retorno));
    EXPECT_EQ(lido.DataArquivo, c.DataArquivo);
    ASSERT_EQ(lido.Titulos.Count(), c.Titulos.Count());
    for (int i = 0; i < c.Titulos.Count(); ++i) {
        const TcbTitulo& o = c.Titulos[i];
        const TcbTitulo& r = lido.Titulos[i];
        EXPECT_EQ(r.Cedente.Nome, "EMPRESA CEDENTE LTDA");
        EXPECT_EQ(r.Cedente.TipoInscricao, o.Cedente.TipoInscricao);
        EXPECT_EQ(r.Cedente.NumeroCPFCGC, o.Cedente.NumeroCPFCGC);
        EXPECT_EQ(r.Cedente.ContaBancaria.CodigoAgencia, o.Cedente.ContaBancaria.CodigoAgencia);
        EXPECT_EQ(r.Cedente.ContaBancaria.NumeroConta, o.Cedente.ContaBancaria.NumeroConta);
        EXPECT_EQ(r.Cedente.ContaBancaria.DigitoConta, o.Cedente.ContaBancaria.DigitoConta);
        EXPECT_EQ(r.SeuNumero, A(o.SeuNumero, 25));
        // Nosso número is compared as an integer because the written and read text can differ in
        // zero padding.
        EXPECT_EQ(std::stoi(r.NossoNumero), std::stoi(o.NossoNumero));
    }
}

// Test names become Banco341 and Banco653 through the name generator.
INSTANTIATE_TEST_SUITE_P(Bancos, Cnab400ItauTest,
                         testing::Values(Banco{"341", "Banco Itaú S.A.", "BANCO ITAU S.A."},
                                         Banco{"653", "Banco Indusval S. A. - Voiter", "BANCO INDUSVAL "}),
                         [](const auto& info) { return "Banco" + info.param.codigo; });

} // namespace
