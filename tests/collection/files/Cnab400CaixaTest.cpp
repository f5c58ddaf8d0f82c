/*
 * Tests the CNAB 400 files of bank 104. A remessa is a header, one detail per title and a trailer,
 * each 400 characters long with its sequence at 395-400. A return is read from a header, details
 * and a trailer built here, and fields are checked at 1-based positions. A refused return must
 * leave the caller's titles as they were, and a remessa rewritten as a return must give back the
 * fields both share.
 */
#include "cbArquivo104.h"
#include "cbRegistro.h"

#include "Exemplos.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace cbteste;
using Linhas = std::vector<std::string>;

// Sets laCNAB400 before generating through the bank class, which also writes CNAB 240.
Linhas GerarCnab400(TcbCobranca& c)
{
    c.LayoutArquivo = laCNAB400;
    Linhas remessa;
    EXPECT_TRUE(CriarInstanciaClasse("TcbBanco104")->GerarRemessa(c, remessa));
    return remessa;
}

TEST(Cnab400CaixaTest, RemessaTemHeaderDetalheETrailerComTodosOsCampos)
{
    TcbCobranca c;
    c.DataArquivo = Dia(2025, 3, 1);
    c.NumeroArquivo = 42;
    TcbTitulo T = TituloCompleto("104");
    // Both instructions come out uppercased and without accents in the 30 characters at 77.
    T.Instrucoes = {"Não receber após", "o vencimento"};
    c.Titulos.Add(T);
    const Linhas remessa = GerarCnab400(c);
    ASSERT_EQ(remessa.size(), 3u);

    // 01REMESSA01 and COBRANCA open the header, followed by agency at 27, account at 31, digit at
    // 42, file date 010325 at 95, file number at 390 and sequence 000001.
    ConferirRegistro(remessa[0], {{1, "01REMESSA01"}, {12, A("COBRANCA", 15)}, {27, "1234"}, {31, "00000067890"},
                                  {42, "1"}, {43, Brancos(4)}, {47, A("EMPRESA CEDENTE LTDA", 30)}, {77, "104"},
                                  {80, A("C ECON FEDERAL", 15)}, {95, "010325"}, {101, Brancos(289)},
                                  {390, "00042"}, {395, "000001"}});
    // Nosso número 12345678 in 17 places, modulo 11 with weights 2 to 9: 9.
    ConferirRegistro(remessa[1],
                     {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00000067890"}, {33, "1"},
                      {34, Brancos(2)}, {36, "00"}, {38, A("SEU-001", 25)}, {63, "0012345678"}, {73, "9"},
                      {74, Brancos(3)}, {77, "NAO RECEBER APOS  O VENCIMENTO"}, {107, "09"}, {109, "01"},
                      {111, A("SEU-001", 10)}, {121, "100325"}, {127, "0000000123456"}, {140, "104"},
                      {143, "00000"}, {148, "09"}, {150, "N"}, {151, "010225"}, {157, Brancos(4)},
                      {161, Zeros(58)}, {219, "01"}, {221, "00012345678901"}, {235, A("JOSE DA SILVA", 40)},
                      {275, A("RUA DAS FLORES 100 APTO 2", 40)}, {315, A("CENTRO", 12)}, {327, "12345678"},
                      {335, A("SAO PAULO", 15)}, {350, "SP"}, {352, Zeros(16)}, {368, Brancos(22)}, {390, "00"},
                      {392, "00"}, {394, "1"}, {395, "000002"}});
    // The trailer holds only type 9 and its sequence 3.
    ConferirRegistro(remessa[2], {{1, "9"}, {2, Brancos(393)}, {395, "000003"}});
}

TEST(Cnab400CaixaTest, SequenciaDosRegistrosETitulosDeOutroBanco)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 5);
    const Linhas remessa = GerarCnab400(c);
    // Five titles give five details plus a header and a trailer.
    ASSERT_EQ(remessa.size(), 7u);
    for (std::size_t i = 0; i < remessa.size(); ++i) {
        EXPECT_EQ(remessa[i].size(), 400u);
        EXPECT_EQ(std::stoi(remessa[i].substr(394, 6)), static_cast<int>(i + 1));
    }

    // One title of bank 341 makes the whole generation fail, with nothing written.
    c.Titulos.Add(TituloCompleto("341"));
    Linhas outra;
    try {
        cbArquivo104::GerarRemessaCNAB400(c, outra);
        ADD_FAILURE();
    } catch (const ECobranca& e) {
        EXPECT_STREQ(e.what(), "Titulo não pertence ao banco 104 - Caixa Econ. Federal");
    }
    EXPECT_TRUE(outra.empty());
}

std::string HeaderRetorno()
{
    // 02RETORNO01COBRANCA marks a return. Name at 47, bank at 77, date 150325 at 95 and file
    // number at 390 go into the collection.
    return Registro(400, {{1, "02RETORNO01COBRANCA"}, {47, "EMPRESA CEDENTE LTDA"}, {77, "104"}, {95, "150325"},
                          {390, "00042"}});
}

std::string Detalhe(const std::string& AOcorrencia, const std::string& ACredito)
{
    // The three-digit occurrence at 80 and the credit date at 294 come from the caller; carteira
    // 14 is at 107 and the values start at 153.
    return Registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00000067890"}, {33, "1"},
                          {38, "SEU-001"}, {63, "0012345678"}, {80, AOcorrencia}, {107, "14"},
                          {153, "0000000123456"}, {176, "0000000000250"}, {215, "0000000000045"},
                          {228, "0000000000500"}, {241, "0000000001000"}, {267, "0000000000123"},
                          {280, " 000000000077"}, {294, ACredito}, {325, "JO\xC3O DA SILVA"}});
}

const std::string kTrailer = Registro(400, {{1, "9"}});

TEST(Cnab400CaixaTest, RetornoLeTodosOsCampos)
{
    TcbCobranca c;
    ASSERT_TRUE(CriarInstanciaClasse("TcbBanco104")
                    ->LerRetorno(c, {HeaderRetorno(), Detalhe("021", "160325"), Detalhe("001", "      "), kTrailer}));
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.DataArquivo, Dia(2025, 3, 15));
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TcbTitulo& T = c.Titulos[0];
    EXPECT_EQ(T.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(T.Cedente.Nome, "EMPRESA CEDENTE LTDA");
    EXPECT_EQ(T.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(T.Cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(T.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(T.Cedente.ContaBancaria.NumeroConta, "00000067890");
    EXPECT_EQ(T.Cedente.ContaBancaria.DigitoConta, "1");
    // Seu número and, below, the payer's name come back padded, to 25 and 31 characters.
    EXPECT_EQ(T.SeuNumero, A("SEU-001", 25));
    EXPECT_EQ(T.NossoNumero, "0012345678");
    EXPECT_EQ(T.TipoOcorrencia, toRetornoLiquidado);
    // The occurrence code is also kept as the rejection motive.
    EXPECT_EQ(T.MotivoRejeicaoComando, "021");
    EXPECT_EQ(T.Carteira, "14");
    EXPECT_EQ(T.ValorDocumento, Currency::FromCents(123456));
    EXPECT_EQ(T.ValorDespesaCobranca, Currency::FromCents(250));
    EXPECT_EQ(T.ValorIOF, Currency::FromCents(45));
    EXPECT_EQ(T.ValorAbatimento, Currency::FromCents(500));
    EXPECT_EQ(T.ValorDesconto, Currency::FromCents(1000));
    EXPECT_EQ(T.ValorMoraJuros, Currency::FromCents(123));
    EXPECT_EQ(T.ValorOutrosCreditos, Currency::FromCents(77));
    EXPECT_EQ(T.DataCredito, Dia(2025, 3, 16));
    EXPECT_EQ(T.Sacado.Nome, A("JOÃO DA SILVA", 31));
    EXPECT_EQ(T.EspecieDocumento, edRecibo);
    EXPECT_EQ(T.DataVencimento, 0);
    EXPECT_EQ(T.Sacado.TipoInscricao, tiPessoaFisica);

    // Occurrence 001 with a blank credit date gives a confirmed registration with date zero.
    EXPECT_EQ(c.Titulos[1].TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(c.Titulos[1].DataCredito, 0);
}

TEST(Cnab400CaixaTest, RetornoTraduzCodigosDeOcorrencia)
{
    // Keys iterate in sorted order both when writing and when checking, so index i matches. 013
    // and 100 have no mapping of their own.
    const std::map<std::string, TTipoOcorrencia> codigos = {
        {"001", toRetornoRegistroConfirmado}, {"002", toRetornoBaixado}, {"003", toRetornoAbatimentoConcedido},
        {"004", toRetornoAbatimentoCancelado}, {"005", toRetornoVencimentoAlterado},
        {"006", toRetornoDadosAlterados}, {"012", toRetornoDadosAlterados}, {"030", toRetornoDadosAlterados},
        {"020", toRetornoTituloEmSer}, {"021", toRetornoLiquidado}, {"022", toRetornoLiquidado},
        {"023", toRetornoBaixado}, {"024", toRetornoBaixado}, {"025", toRetornoProtestado},
        {"026", toRetornoEncaminhadoACartorio}, {"027", toRetornoProtestoSustado},
        {"028", toRetornoProtestoOuSustacaoEstornado}, {"029", toRetornoProtestoOuSustacaoEstornado},
        {"031", toRetornoDebitoTarifas}, {"032", toRetornoDebitoTarifas},
        {"033", toRetornoBaixaOuLiquidacaoEstornada}, {"099", toRetornoRegistroRecusado},
        {"013", toRetornoOutrasOcorrencias}, {"100", toRetornoOutrasOcorrencias}};
    Linhas retorno = {HeaderRetorno()};
    for (const auto& [codigo, tipo] : codigos)
        retorno.push_back(Detalhe(codigo, "000000"));
    retorno.push_back(kTrailer);
    TcbCobranca c;
    ASSERT_TRUE(cbArquivo104::LerRetornoCNAB400(c, retorno));
    int i = 0;
    for (const auto& [codigo, tipo] : codigos)
        EXPECT_EQ(c.Titulos[i++].TipoOcorrencia, tipo) << "código " << codigo;
}

TEST(Cnab400CaixaTest, RetornoRecusadoDeixaOsTitulosDoChamador)
{
    std::string remessa = HeaderRetorno();
    // The header is altered to remessa form and, separately, to bank 341. The last case has month
    // 13 in the credit date of its second detail, after a valid one.
    remessa.replace(0, 11, "01REMESSA01");
    std::string outroBanco = HeaderRetorno();
    outroBanco.replace(76, 3, "341");
    const std::vector<std::pair<Linhas, std::string>> casos = {
        {{}, "O retorno está vazio. Não há dados para processar"},
        {{std::string(240, ' ')}, "Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes"},
        {{remessa, kTrailer}, "r.ret não é um arquivo de retorno de cobrança com layout CNAB400"},
        {{outroBanco, kTrailer}, "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {{HeaderRetorno(), Detalhe("021", "160325"), Detalhe("021", "311325"), kTrailer}, ""}};
    for (const auto& [linhas, mensagem] : casos) {
        TcbCobranca c;
        c.NomeArquivo = "r.ret";
        PreencherCobranca(c, "104", 1);
        ConferirRecusa([&c, &linhas = linhas] { cbArquivo104::LerRetornoCNAB400(c, linhas); }, mensagem);
        // The caller's single title, with nosso número 1, survives each refusal.
        EXPECT_EQ(c.Titulos.Count(), 1);
        EXPECT_EQ(c.Titulos[0].NossoNumero, "1");
    }
}

TEST(Cnab400CaixaTest, RemessaLidaComoRetornoDevolveOsCamposComuns)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 3);
    c.Titulos[1].Carteira = "14";
    const Linhas remessa = GerarCnab400(c);

    // The header keeps name, bank, date and file number from the remessa record and gets the
    // return prefix.
    Linhas retorno = {CopiarCampos(remessa[0], 400, {{47, 30}, {77, 3}, {95, 6}, {390, 5}},
                                   {{1, "02RETORNO01COBRANCA"}})};
    // Indexes 1 to size-2 cover the details only. Each keeps inscription, agency, account, seu and
    // nosso número and carteira, and gets occurrence 001 with zero values and credit date.
    for (std::size_t i = 1; i + 1 < remessa.size(); ++i)
        retorno.push_back(CopiarCampos(remessa[i], 400,
                                       {{1, 1}, {2, 2}, {4, 14}, {18, 4}, {22, 11}, {33, 1}, {38, 25}, {63, 10},
                                        {107, 2}},
                                       {{80, "001"}, {153, Zeros(13)}, {176, Zeros(13)}, {215, Zeros(13)},
                                        {228, Zeros(13)}, {241, Zeros(13)}, {267, Zeros(13)}, {280, Zeros(13)},
                                        {294, "000000"}}));
    retorno.push_back(remessa.back());

    TcbCobranca lido;
    ASSERT_TRUE(cbArquivo104::LerRetornoCNAB400(lido, retorno));
    EXPECT_EQ(lido.DataArquivo, c.DataArquivo);
    EXPECT_EQ(lido.NumeroArquivo, c.NumeroArquivo);
    ASSERT_EQ(lido.Titulos.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TcbTitulo& o = c.Titulos[i];
        const TcbTitulo& r = lido.Titulos[i];
        EXPECT_EQ(r.Cedente.Nome, "EMPRESA CEDENTE LTDA");
        EXPECT_EQ(r.Cedente.TipoInscricao, o.Cedente.TipoInscricao);
        EXPECT_EQ(r.Cedente.NumeroCPFCGC, o.Cedente.NumeroCPFCGC);
        EXPECT_EQ(r.Cedente.ContaBancaria.CodigoAgencia, o.Cedente.ContaBancaria.CodigoAgencia);
        EXPECT_EQ(std::stoll(r.Cedente.ContaBancaria.NumeroConta), std::stoll(o.Cedente.ContaBancaria.NumeroConta));
        EXPECT_EQ(r.Cedente.ContaBancaria.DigitoConta, o.Cedente.ContaBancaria.DigitoConta);
        // Seu número comes back padded to 25, and nosso número is compared as a number.
        EXPECT_EQ(r.SeuNumero, A(o.SeuNumero, 25));
        EXPECT_EQ(std::stoll(r.NossoNumero), std::stoll(o.NossoNumero));
    }
    // Only the second title had carteira 14, which shows the field is read per detail.
    EXPECT_EQ(lido.Titulos[1].Carteira, "14");
}

} // namespace
