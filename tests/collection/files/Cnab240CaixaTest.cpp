/*
 * Tests the CNAB 240 files of bank 104. One side writes a remessa through the bank class and
 * checks fields at 1-based positions; the other reads return files assembled here record by
 * record. A remessa of n titles holds a file header, a lot header, a P and a Q segment per title,
 * a lot trailer and a file trailer. A return holds a file header, a lot header, T and U segments
 * and the two trailers, and its fields land in the collection and its titles. Refused input,
 * either way, raises ECobranca and leaves the output or the caller's TcbCobranca as it was.
 */
#include "cbArquivo104.h"
#include "cbData.h"
#include "cbRegistro.h"

#include "Exemplos.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace cbteste;
using Linhas = std::vector<std::string>;

// Check digit of agency 01234 and account 000000067890 (modulo 11, weights 2 to 9).
const std::string kDvAgenciaConta = "9";

// Sets the 240 layout before generating, because the same bank class also writes CNAB 400. The
// result is checked, but the lines are returned even when generation fails.
Linhas GerarCnab240(TcbCobranca& c)
{
    c.LayoutArquivo = laCNAB240;
    Linhas remessa;
    EXPECT_TRUE(CriarInstanciaClasse("TcbBanco104")->GerarRemessa(c, remessa));
    return remessa;
}

TEST(Cnab240CaixaTest, RemessaTemTodosOsCamposDeHeadersSegmentosETrailers)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 2);
    // The file date carries a time, so the header shows the date 01032025 at 144 and the hour
    // 143005 at 152.
    c.DataArquivo = Dia(2025, 3, 1) + EncodeTime(14, 30, 5);
    c.TipoMovimento = tmRemessa;
    const Linhas remessa = GerarCnab240(c);
    // Two titles give 8 lines: file header, lot header, P and Q for each title, lot trailer and
    // file trailer.
    ASSERT_EQ(remessa.size(), 8u);

    ConferirRegistro(remessa[0],
                     {{1, "104"}, {4, "0000"}, {8, "0"}, {9, Brancos(9)}, {18, "2"}, {19, "12345678000195"},
                      {33, "0000000000123456"}, {49, Brancos(4)}, {53, "01234"}, {58, "5"}, {59, "000000067890"},
                      {71, "1"}, {72, kDvAgenciaConta}, {73, A("EMPRESA CEDENTE LTDA", 30)},
                      {103, A("CAIXA ECONOMICA FEDERAL", 30)}, {133, Brancos(10)}, {143, "1"}, {144, "01032025"},
                      {152, "143005"}, {158, "000042"}, {164, "030"}, {167, "00000"}, {172, Brancos(20)},
                      {192, Brancos(20)}, {212, Brancos(29)}});
    ConferirRegistro(remessa[1],
                     {{1, "104"}, {4, "0001"}, {8, "1"}, {9, "R"}, {10, "01"}, {12, "00"}, {14, "020"}, {17, " "},
                      {18, "2"}, {19, "012345678000195"}, {34, "0000000000123456"}, {50, Brancos(4)}, {54, "01234"},
                      {59, "5"}, {60, "000000067890"}, {72, "1"}, {73, kDvAgenciaConta},
                      {74, A("EMPRESA CEDENTE LTDA", 30)}, {104, Brancos(80)}, {184, "00000042"},
                      {192, "01032025"}, {200, Brancos(41)}});
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        ConferirRegistro(remessa[2 + 2 * i],
                         {{1, "104"}, {4, "0001"}, {8, "3"}, {9, "0000" + std::to_string(2 * i + 1)}, {14, "P"},
                          {15, " "}, {16, "01"}, {18, "01234"}, {23, "5"}, {24, "000000067890"}, {36, "1"},
                          {37, kDvAgenciaConta}, {38, Brancos(9)}, {47, "0000000000" + n}, {58, "1"}, {59, "1"},
                          {60, "1"}, {61, "11"}, {63, "000000SEU-" + n}, {74, Brancos(4)}, {78, "10032025"},
                          {86, "000000000123456"}, {101, "00000"}, {106, " "}, {107, "02"}, {109, "A"},
                          {110, "01022025"}, {118, "1"}, {119, "11032025"}, {127, "000000000000123"}, {142, "1"},
                          {143, "05032025"}, {151, "000000000001000"}, {166, "000000000000045"},
                          {181, "000000000000500"}, {196, A("SEU-" + n, 25)}, {221, "3"}, {222, "00"}, {224, "2"},
                          {225, "000"}, {228, "09"}, {230, Brancos(11)}});
        ConferirRegistro(remessa[3 + 2 * i],
                         {{1, "104"}, {4, "0001"}, {8, "3"}, {9, "0000" + std::to_string(2 * i + 2)}, {14, "Q"},
                          {15, " "}, {16, "01"}, {18, "1"}, {19, "000012345678901"}, {34, A("JOSE DA SILVA", 40)},
                          {74, A("RUA DAS FLORES 100 APTO 2", 40)}, {114, A("CENTRO", 15)}, {129, "12345678"},
                          {137, A("SAO PAULO", 15)}, {152, "SP"}, {154, "0"}, {155, Zeros(15)},
                          {170, Brancos(71)}});
    }
    // 000006 at 18 counts the lot header, the four segments and the lot trailer itself; the totals
    // at 24 and 70 stay zero.
    ConferirRegistro(remessa[6], {{1, "104"}, {4, "0001"}, {8, "5"}, {9, Brancos(9)}, {18, "000006"},
                                  {24, Zeros(6)}, {30, Zeros(17)}, {47, Brancos(23)}, {70, Zeros(6)},
                                  {76, Zeros(17)}, {93, Brancos(148)}});
    // The file trailer counts one lot at 18 and eight records at 24.
    ConferirRegistro(remessa[7], {{1, "104"}, {4, "9999"}, {8, "9"}, {9, Brancos(9)}, {18, "000001"},
                                  {24, "000008"}, {30, Brancos(211)}});
}

TEST(Cnab240CaixaTest, ContagensDoLoteEDoArquivoCrescemComOsTitulos)
{
    // Three sizes check that the counts grow with the titles rather than matching one fixed case.
    for (const int n : {1, 3, 10}) {
        TcbCobranca c;
        PreencherCobranca(c, "104", n);
        const Linhas remessa = GerarCnab240(c);
        // 2n segments plus four header and trailer lines; for example, 10 titles give 24 lines.
        ASSERT_EQ(remessa.size(), static_cast<std::size_t>(2 * n + 4));
        for (const std::string& l : remessa)
            EXPECT_EQ(l.size(), 240u);
        // Segment r is at index r+1 and carries r in positions 9 to 13.
        for (int r = 1; r <= 2 * n; ++r)
            EXPECT_EQ(std::stoi(remessa[static_cast<std::size_t>(r + 1)].substr(8, 5)), r);
        // The lot trailer counts 2n+2 records (lot header, segments, itself); the file trailer
        // counts all 2n+4 lines.
        EXPECT_EQ(std::stoi(remessa[remessa.size() - 2].substr(17, 6)), 2 * n + 2);
        EXPECT_EQ(std::stoi(remessa.back().substr(23, 6)), 2 * n + 4);
    }
}

TEST(Cnab240CaixaTest, RemessaDeTesteMarcaOHeader)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 1);
    c.TipoMovimento = tmRemessaTeste;
    // A test remessa writes REMESSA-TESTE, padded to 20, at positions 192 to 211 of the file
    // header.
    EXPECT_EQ(GerarCnab240(c)[0].substr(191, 20), A("REMESSA-TESTE", 20));
}

TEST(Cnab240CaixaTest, DatasNaoInformadasSaemComoDataZero)
{
    TcbCobranca c;
    TcbTitulo T = TituloCompleto("104");
    T.DataVencimento = 0;
    T.DataDocumento = 0;
    c.Titulos.Add(T);
    const Linhas remessa = GerarCnab240(c);
    // Date zero is written as 30121899 with time 000000. That holds for the unset file date in the
    // header and for the vencimento (78) and document date (110) of segment P.
    EXPECT_EQ(remessa[0].substr(143, 8), "30121899");
    EXPECT_EQ(remessa[0].substr(151, 6), "000000");
    EXPECT_EQ(remessa[2].substr(77, 8), "30121899");
    EXPECT_EQ(remessa[2].substr(109, 8), "30121899");
}

struct CasoPrazos {
    TDateTime protesto;
    TDateTime baixa;
    std::string campos; // positions 221 to 227
};

class PrazosTest : public testing::TestWithParam<CasoPrazos> {};

// Positions 221 to 227 of segment P hold the protest code, protest days (222-223), the baixa code
// (224) and baixa days (225-227), with days counted from the vencimento.
TEST_P(PrazosTest, DiasDeProtestoEBaixaContadosDoVencimento)
{
    TcbCobranca c;
    TcbTitulo T = TituloCompleto("104");
    T.DataVencimento = Dia(2025, 3, 10);
    T.DataProtesto = GetParam().protesto;
    T.DataBaixa = GetParam().baixa;
    c.Titulos.Add(T);
    EXPECT_EQ(GerarCnab240(c)[2].substr(220, 7), GetParam().campos);
}

// The vencimento is 2025-03-10. A protest on 03-15 gives code 1 with 05 days; a protest on or
// before the vencimento, or none, gives 3 with 00. A baixa on or before it, or none, gives 2 with
// 000, and one on 04-09 gives 1 with 030. The last row is the widest that fits: 21+30+31+17 = 99
// protest days and 999 baixa days.
INSTANTIATE_TEST_SUITE_P(Tabela, PrazosTest,
                         testing::Values(CasoPrazos{Dia(2025, 3, 15), 0, "1052000"},
                                         CasoPrazos{Dia(2025, 3, 10), Dia(2025, 3, 10), "3002000"},
                                         CasoPrazos{Dia(2025, 3, 1), Dia(2025, 4, 9), "3001030"},
                                         CasoPrazos{0, Dia(2025, 3, 11), "3001001"},
                                         CasoPrazos{Dia(2025, 6, 17), Dia(2027, 12, 4), "1991999"}));

// 2025-06-18 is 100 days after 2025-03-10 and 2027-12-05 is 1000 days after it, one more than each
// field holds. Generation throws, naming the title by nosso and seu número.
TEST(Cnab240CaixaTest, PrazoQueNaoCabeNoCampoERecusado)
{
    struct Caso {
        TDateTime protesto, baixa;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {Dia(2025, 6, 18), 0, "Prazo de protesto de 100 dias não cabe na remessa - Nosso número: 1 / Seu número: SEU-1"},
        {Dia(2025, 6, 23), 0, "Prazo de protesto de 105 dias não cabe na remessa - Nosso número: 1 / Seu número: SEU-1"},
        {0, Dia(2027, 12, 5), "Prazo de baixa de 1000 dias não cabe na remessa - Nosso número: 1 / Seu número: SEU-1"}};
    for (const Caso& caso : casos) {
        TcbCobranca c;
        PreencherCobranca(c, "104", 1);
        c.Titulos[0].DataVencimento = Dia(2025, 3, 10);
        c.Titulos[0].DataProtesto = caso.protesto;
        c.Titulos[0].DataBaixa = caso.baixa;
        c.LayoutArquivo = laCNAB240;
        Linhas remessa;
        try {
            CriarInstanciaClasse("TcbBanco104")->GerarRemessa(c, remessa);
            // Reaching this line means the remessa was produced without an exception.
            ADD_FAILURE() << "aceito: " << caso.mensagem;
        } catch (const ECobranca& e) {
            EXPECT_EQ(std::string(e.what()), caso.mensagem);
        }
        // A refused title leaves the output empty, with no partial lines.
        EXPECT_TRUE(remessa.empty());
    }
}

// The first title has interest and discount values but no dates; the second keeps TituloCompleto's
// dates but has zero values.
TEST(Cnab240CaixaTest, JurosEDescontoSemDataOuSemValor)
{
    TcbCobranca c;
    TcbTitulo T = TituloCompleto("104");
    T.DataMoraJuros = 0;
    T.DataDesconto = 0;
    c.Titulos.Add(T);
    TcbTitulo semValores = TituloCompleto("104");
    semValores.ValorMoraJuros = Currency();
    semValores.ValorDesconto = Currency();
    c.Titulos.Add(semValores);
    const Linhas remessa = GerarCnab240(c);
    // Without a date, codes stay 1, the date field is eight zeros and the values 1.23 and 10.00
    // are still written. Without values, interest gets code 4 and discount code 0, with everything
    // after them zero.
    EXPECT_EQ(remessa[2].substr(117, 24), "1" + Zeros(8) + "000000000000123");
    EXPECT_EQ(remessa[2].substr(141, 24), "1" + Zeros(8) + "000000000001000");
    EXPECT_EQ(remessa[4].substr(117, 24), "4" + Zeros(23));
    EXPECT_EQ(remessa[4].substr(141, 24), "0" + Zeros(23));
}

struct ParCodigo {
    int valor;
    std::string codigo;
};

// Each table pairs an enum value with the code the remessa must write. Titles are added table by
// table, so the single index t below walks the titles in the same order.
TEST(Cnab240CaixaTest, CodigosDaRemessa)
{
    // Dispensing interest and changing the payer's name and address share code 31.
    const std::vector<ParCodigo> movimentos = {
        {toRemessaRegistrar, "01"}, {toRemessaBaixar, "02"}, {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"}, {toRemessaAlterarVencimento, "06"}, {toRemessaConcederDesconto, "07"},
        {toRemessaCancelarDesconto, "08"}, {toRemessaProtestar, "09"}, {toRemessaCancelarInstrucaoProtesto, "10"},
        {toRemessaDispensarJuros, "31"}, {toRemessaAlterarNomeEnderecoSacado, "31"}};
    // Aluguel and warrant both fall back to 99.
    const std::vector<ParCodigo> especies = {
        {edCheque, "01"}, {edDuplicataMercantil, "02"}, {edDuplicataMercantialIndicacao, "03"},
        {edDuplicataServico, "04"}, {edDuplicataServicoIndicacao, "05"}, {edDuplicataRural, "06"},
        {edLetraCambio, "07"}, {edNotaCreditoComercial, "08"}, {edNotaCreditoExportacao, "09"},
        {edNotaCreditoIndustrial, "10"}, {edNotaCreditoRural, "11"}, {edNotaPromissoria, "12"},
        {edNotaPromissoriaRural, "13"}, {edTriplicataMercantil, "14"}, {edTriplicataServico, "15"},
        {edNotaSeguro, "16"}, {edRecibo, "17"}, {edFatura, "18"}, {edNotaDebito, "19"}, {edApoliceSeguro, "20"},
        {edMensalidadeEscolar, "21"}, {edParcelaConsorcio, "22"}, {edAluguel, "99"}, {edWarrant, "99"}};
    const std::vector<ParCodigo> emissoes = {
        {ebBancoEmite, "11"}, {ebClienteEmite, "22"}, {ebBancoReemite, "41"}, {ebBancoNaoReemite, "52"}};
    const std::vector<ParCodigo> sacados = {{tiPessoaFisica, "1"}, {tiPessoaJuridica, "2"}, {tiOutro, "9"}};

    TcbCobranca c;
    for (const ParCodigo& p : movimentos) {
        TcbTitulo T = TituloCompleto("104");
        T.TipoOcorrencia = static_cast<TTipoOcorrencia>(p.valor);
        c.Titulos.Add(T);
    }
    for (const ParCodigo& p : especies) {
        TcbTitulo T = TituloCompleto("104");
        T.EspecieDocumento = static_cast<TEspecieDocumento>(p.valor);
        c.Titulos.Add(T);
    }
    for (const ParCodigo& p : emissoes) {
        TcbTitulo T = TituloCompleto("104");
        T.EmissaoBoleto = static_cast<TEmissaoBoleto>(p.valor);
        c.Titulos.Add(T);
    }
    for (const ParCodigo& p : sacados) {
        TcbTitulo T = TituloCompleto("104");
        T.Sacado.TipoInscricao = static_cast<TTipoInscricao>(p.valor);
        c.Titulos.Add(T);
    }
    const Linhas remessa = GerarCnab240(c);
    std::size_t t = 0;
    // P(i) and Q(i) return the two segments of the i-th title added.
    const auto P = [&remessa](std::size_t i) { return remessa[2 + 2 * i]; };
    const auto Q = [&remessa](std::size_t i) { return remessa[3 + 2 * i]; };
    for (const ParCodigo& p : movimentos) {
        // The movement code appears at positions 16-17 of both segments.
        EXPECT_EQ(P(t).substr(15, 2), p.codigo) << "movimento " << p.valor;
        EXPECT_EQ(Q(t++).substr(15, 2), p.codigo) << "movimento " << p.valor;
    }
    // Espécie (107-108) and emission type (61-62) are checked in segment P; the payer's
    // inscription type (18) is checked in segment Q.
    for (const ParCodigo& p : especies)
        EXPECT_EQ(P(t++).substr(106, 2), p.codigo) << "espécie " << p.valor;
    for (const ParCodigo& p : emissoes)
        EXPECT_EQ(P(t++).substr(60, 2), p.codigo) << "emissão " << p.valor;
    for (const ParCodigo& p : sacados)
        EXPECT_EQ(Q(t++).substr(17, 1), p.codigo) << "sacado " << p.valor;
}

TEST(Cnab240CaixaTest, RemessaRecusaTituloDeOutroBancoEOcorrenciaSemCodigo)
{
    // Calls the layout function directly, bypassing the bank class, and returns the exception text
    // or "aceito".
    const auto recusa = [](TcbCobranca& c) {
        Linhas remessa;
        try {
            cbArquivo104::GerarRemessaCNAB240(c, remessa);
        } catch (const ECobranca& e) {
            return std::string(e.what());
        }
        return std::string("aceito");
    };
    TcbCobranca vazia;
    // A collection with no titles is refused before any record is written.
    EXPECT_EQ(recusa(vazia), "Não há títulos para gerar remessa");

    TcbCobranca primeiro;
    PreencherCobranca(primeiro, "341", 1);
    EXPECT_EQ(recusa(primeiro), "O título (Nosso Número: 1) não pertence ao banco 104 (Caixa Econ. Federal)");

    TcbCobranca segundo;
    PreencherCobranca(segundo, "104", 1);
    // Bank code "1" is not 104. The message names nosso número 77, so titles after the first are
    // checked too.
    TcbTitulo outro = TituloCompleto("1");
    outro.NossoNumero = "77";
    segundo.Titulos.Add(outro);
    EXPECT_EQ(recusa(segundo), "O título (Nosso Número: 77) não pertence ao banco 104 (Caixa Econ. Federal)");

    TcbCobranca ocorrencia;
    PreencherCobranca(ocorrencia, "104", 1);
    // An occurrence type with no CNAB 240 code is refused, naming the title.
    ocorrencia.Titulos[0].TipoOcorrencia = toRemessaAlterarNumeroControle;
    EXPECT_EQ(recusa(ocorrencia), "Ocorrência inválida em remessa - Nosso número: 1 / Seu número: SEU-1");

    TcbCobranca negativo;
    PreencherCobranca(negativo, "104", 1);
    // A value of minus one cent is already refused.
    negativo.Titulos[0].ValorDocumento = Currency::FromCents(-1);
    EXPECT_EQ(recusa(negativo), "Valor inválido em remessa - Nosso número: 1 / Seu número: SEU-1");
}

TEST(Cnab240CaixaTest, LayoutOutroNaoGeraRemessa)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 1);
    c.LayoutArquivo = laOutro;
    Linhas remessa;
    // With laOutro the bank class returns false and writes nothing.
    EXPECT_FALSE(CriarInstanciaClasse("TcbBanco104")->GerarRemessa(c, remessa));
    EXPECT_TRUE(remessa.empty());
}

// A return file written from the CNAB 240 return layout.
std::string HeaderArquivoRetorno()
{
    // Position 143 holds 2 for a return; the remessa header writes 1 there, which the refusal test
    // below uses.
    return Registro(240, {{1, "104"}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "12345678000195"},
                          {33, "0000000000123456"}, {53, "01234"}, {58, "5"}, {59, "000000067890"}, {71, "1"},
                          {73, "EMPRESA CEDENTE LTDA"}, {143, "2"}});
}

std::string HeaderLoteRetorno()
{
    // T at position 9 marks a return lot, where the remessa lot header has R. The file number 42
    // at 184 and the date at 192 are read into the collection.
    return Registro(240, {{1, "104"}, {4, "0001"}, {8, "1"}, {9, "T01"}, {184, "00000042"}, {192, "15032025"}});
}

std::string SegmentoT(const std::string& AOcorrencia, const std::string& ANossoNumero, const std::string& AVencimento)
{
    // Occurrence at 16, nosso número at 47, seu número at 59, vencimento at 74, value at 82, then
    // payer type, number and name from 133; callers vary only the first three.
    return Registro(240, {{1, "104"}, {8, "3"}, {14, "T"}, {16, AOcorrencia}, {47, ANossoNumero}, {59, "SEU00000001"},
                          {74, AVencimento}, {82, "000000000123456"}, {133, "1"}, {134, "000012345678901"},
                          {149, "JO\xC3O DA SILVA"}, {199, "000000000000250"}, {214, "MOTIVO0001"}});
}

std::string SegmentoU(const std::string& ACredito)
{
    // Interest, discount, abatement and IOF from position 18 on, other expenses and credits at 108
    // and 123, and the caller's credit date at 146.
    return Registro(240, {{1, "104"}, {8, "3"}, {14, "U"}, {18, "000000000000123"}, {33, "000000000001000"},
                          {48, "000000000000500"}, {63, "000000000000045"}, {108, "  0000000000033"},
                          {123, "  0000000000077"}, {146, ACredito}});
}

// The trailers carry only bank and record type, and the reads below accept them without counts.
const std::string kTrailerLote = Registro(240, {{1, "104"}, {8, "5"}});
const std::string kTrailerArquivo = Registro(240, {{1, "104"}, {8, "9"}});

TEST(Cnab240CaixaTest, RetornoLeHeadersESegmentosTeU)
{
    const Linhas retorno = {HeaderArquivoRetorno(), HeaderLoteRetorno(),
                            SegmentoT("06", "0000012345", "10032025"), SegmentoU("16032025"),
                            kTrailerLote, kTrailerArquivo};
    TcbCobranca c;
    ASSERT_TRUE(CriarInstanciaClasse("TcbBanco104")->LerRetorno(c, retorno));
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, Dia(2025, 3, 15));
    ASSERT_EQ(c.Titulos.Count(), 1);
    const TcbTitulo& T = c.Titulos[0];
    EXPECT_EQ(T.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(T.Cedente.NumeroCPFCGC, "12345678000195");
    // Codes and numbers keep the leading zeros they had in the file; the account digit 1 comes
    // from position 71 of the header.
    EXPECT_EQ(T.Cedente.CodigoCedente, "0000000000123456");
    EXPECT_EQ(T.Cedente.Nome, "EMPRESA CEDENTE LTDA");
    EXPECT_EQ(T.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(T.Cedente.ContaBancaria.CodigoAgencia, "01234");
    EXPECT_EQ(T.Cedente.ContaBancaria.DigitoAgencia, "5");
    EXPECT_EQ(T.Cedente.ContaBancaria.NumeroConta, "000000067890");
    EXPECT_EQ(T.Cedente.ContaBancaria.DigitoConta, "1");
    EXPECT_EQ(T.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(T.NossoNumero, "0000012345");
    EXPECT_EQ(T.SeuNumero, "SEU00000001");
    EXPECT_EQ(T.DataVencimento, Dia(2025, 3, 10));
    EXPECT_EQ(T.ValorDocumento, Currency::FromCents(123456));
    EXPECT_EQ(T.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(T.Sacado.NumeroCPFCGC, "000012345678901");
    EXPECT_EQ(T.Sacado.Nome, "JOÃO DA SILVA");
    EXPECT_EQ(T.ValorDespesaCobranca, Currency::FromCents(250));
    EXPECT_EQ(T.MotivoRejeicaoComando, "MOTIVO0001");
    EXPECT_EQ(T.ValorMoraJuros, Currency::FromCents(123));
    EXPECT_EQ(T.ValorDesconto, Currency::FromCents(1000));
    EXPECT_EQ(T.ValorAbatimento, Currency::FromCents(500));
    EXPECT_EQ(T.ValorIOF, Currency::FromCents(45));
    EXPECT_EQ(T.ValorOutrasDespesas, Currency::FromCents(33));
    EXPECT_EQ(T.ValorOutrosCreditos, Currency::FromCents(77));
    EXPECT_EQ(T.DataCredito, Dia(2025, 3, 16));
}

TEST(Cnab240CaixaTest, CadaSegmentoTAbreUmTituloEOUSoCompletaOSeu)
{
    // The first U precedes any T and is ignored, and the Y segment is skipped. The third T has no
    // U, and the fourth T is followed by a blank U and then a dated one.
    const Linhas retorno = {HeaderArquivoRetorno(), HeaderLoteRetorno(),
                            SegmentoU("16032025"),
                            SegmentoT("06", "0000000001", "10032025"), SegmentoU("16032025"),
                            SegmentoT("02", "0000000002", "00000000"), SegmentoU("00000000"),
                            Registro(240, {{1, "104"}, {8, "3"}, {14, "Y"}, {16, "99"}}),
                            SegmentoT("09", "0000000003", "        "),
                            SegmentoT("02", "0000000004", "10032025"), SegmentoU("        "), SegmentoU("16032025"),
                            kTrailerLote, kTrailerArquivo};
    TcbCobranca c;
    ASSERT_TRUE(CriarInstanciaClasse("TcbBanco104")->LerRetorno(c, retorno));
    // Only T segments open titles, so four T segments give four titles.
    ASSERT_EQ(c.Titulos.Count(), 4);
    const std::vector<std::string> nossos = {"0000000001", "0000000002", "0000000003", "0000000004"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.Titulos[i].NossoNumero, nossos[static_cast<std::size_t>(i)]);
    EXPECT_EQ(c.Titulos[0].DataCredito, Dia(2025, 3, 16));
    // Eight zeros and eight blanks both read as date zero.
    EXPECT_EQ(c.Titulos[1].DataCredito, 0);
    EXPECT_EQ(c.Titulos[1].DataVencimento, 0);
    EXPECT_EQ(c.Titulos[2].TipoOcorrencia, toRetornoBaixado);
    EXPECT_EQ(c.Titulos[2].DataCredito, 0);
    EXPECT_EQ(c.Titulos[2].DataVencimento, 0);
    // A T with no U keeps zero values for the U fields.
    EXPECT_EQ(c.Titulos[2].ValorMoraJuros, Currency());
    EXPECT_EQ(c.Titulos[2].ValorOutrosCreditos, Currency());
    // Only the first U after a T completes it, so the later dated U does not replace the blank
    // credit date.
    EXPECT_EQ(c.Titulos[3].DataCredito, 0);
}

TEST(Cnab240CaixaTest, RetornoTraduzCodigosDeOcorrencia)
{
    // std::map iterates in key order, so segments are written and checked in the same order and
    // index i follows it. The unknown codes 01 and 99 become toRetornoOutrasOcorrencias.
    const std::map<std::string, TTipoOcorrencia> codigos = {
        {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"30", toRetornoRegistroRecusado},
        {"06", toRetornoLiquidado}, {"17", toRetornoLiquidado}, {"09", toRetornoBaixado},
        {"12", toRetornoRecebimentoInstrucaoConcederAbatimento},
        {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {"14", toRetornoRecebimentoInstrucaoAlterarVencimento}, {"19", toRetornoRecebimentoInstrucaoProtestar},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"23", toRetornoEncaminhadoACartorio},
        {"24", toRetornoRetiradoDeCartorio}, {"25", toRetornoProtestado}, {"26", toRetornoComandoRecusado},
        {"27", toRetornoRecebimentoInstrucaoAlterarDados}, {"28", toRetornoDebitoTarifas},
        {"36", toRetornoRecebimentoInstrucaoConcederDesconto},
        {"37", toRetornoRecebimentoInstrucaoCancelarDesconto}, {"43", toRetornoProtestoOuSustacaoEstornado},
        {"44", toRetornoBaixaOuLiquidacaoEstornada}, {"45", toRetornoDadosAlterados},
        {"01", toRetornoOutrasOcorrencias}, {"99", toRetornoOutrasOcorrencias}};
    Linhas retorno = {HeaderArquivoRetorno(), HeaderLoteRetorno()};
    for (const auto& [codigo, tipo] : codigos)
        retorno.push_back(SegmentoT(codigo, "0000000001", "10032025"));
    retorno.push_back(kTrailerLote);
    retorno.push_back(kTrailerArquivo);
    TcbCobranca c;
    ASSERT_TRUE(cbArquivo104::LerRetornoCNAB240(c, retorno));
    int i = 0;
    for (const auto& [codigo, tipo] : codigos)
        EXPECT_EQ(c.Titulos[i++].TipoOcorrencia, tipo) << "código " << codigo;
}

TEST(Cnab240CaixaTest, RetornoRecusadoDeixaOsTitulosDoChamador)
{
    // Each variant breaks one thing: 1 at 143 marks a remessa, 341 is another bank, type 1 at 8 is
    // not a file header, R01 at 9 is a remessa lot, and X at 82 puts a letter into the value of a
    // T that follows a valid one.
    std::string remessa = HeaderArquivoRetorno();
    remessa[142] = '1';
    std::string outroBanco = HeaderArquivoRetorno();
    outroBanco.replace(0, 3, "341");
    std::string tipo = HeaderArquivoRetorno();
    tipo[7] = '1';
    std::string lote = HeaderLoteRetorno();
    lote.replace(8, 3, "R01");
    std::string valorRuim = SegmentoT("06", "0000000001", "10032025");
    valorRuim.replace(81, 1, "X");

    // In the last row the vencimento 31022025 is not a real date.
    const std::vector<std::pair<Linhas, std::string>> casos = {
        {{}, "O retorno está vazio. Não há dados para processar"},
        {{std::string(241, ' ')}, "Tamanho de registro diferente de 240 bytes. Tamanho = 241 bytes"},
        {{remessa, HeaderLoteRetorno()}, "r.ret não é um arquivo de retorno de cobrança com layout CNAB240"},
        {{outroBanco, HeaderLoteRetorno()}, "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {{tipo, HeaderLoteRetorno()},
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {{HeaderArquivoRetorno(), lote}, "Este não é um lote de retorno de cobrança"},
        {{HeaderArquivoRetorno()}, "Este não é um lote de retorno de cobrança"},
        {{HeaderArquivoRetorno(), HeaderLoteRetorno(), SegmentoT("06", "1", "10032025"), valorRuim, kTrailerLote,
          kTrailerArquivo},
         ""},
        {{HeaderArquivoRetorno(), HeaderLoteRetorno(), SegmentoT("06", "1", "31022025"), kTrailerLote,
          kTrailerArquivo},
         ""}};
    for (const auto& [linhas, mensagem] : casos) {
        TcbCobranca c;
        c.NomeArquivo = "r.ret";
        PreencherCobranca(c, "104", 2);
        c.NumeroArquivo = 7;
        // The collection starts with two titles and file number 7. A refused read must leave both,
        // even when earlier segments were valid.
        ConferirRecusa([&c, &linhas = linhas] { cbArquivo104::LerRetornoCNAB240(c, linhas); }, mensagem);
        EXPECT_EQ(c.Titulos.Count(), 2);
        EXPECT_EQ(c.NumeroArquivo, 7);
    }
}

TEST(Cnab240CaixaTest, RegistroDeOutroTamanhoNaoEDeNenhumLayout)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 1);
    try {
        // A 300-character record is neither 240 nor 400, so no layout is chosen: LayoutArquivo
        // stays laOutro and the title stays.
        CriarInstanciaClasse("TcbBanco104")->LerRetorno(c, {std::string(300, ' ')});
        ADD_FAILURE();
    } catch (const ECobranca& e) {
        EXPECT_STREQ(e.what(), "Tamanho de registro inválido: 300");
    }
    EXPECT_EQ(c.LayoutArquivo, laOutro);
    EXPECT_EQ(c.Titulos.Count(), 1);
}

TEST(Cnab240CaixaTest, HeadersDaRemessaLidosComoRetornoDevolvemOCedente)
{
    TcbCobranca c;
    PreencherCobranca(c, "104", 1);
    // A distinct agency shows that the value read back comes from the header and is not a default.
    c.Titulos[0].Cedente.ContaBancaria.CodigoAgencia = "98765";
    const Linhas remessa = GerarCnab240(c);

    // 2 at 143 and T01 at 9 turn the remessa headers into return ones; remessa[4] and [5] are the
    // lot and file trailers of a one-title remessa.
    std::string header = remessa[0];
    header[142] = '2';
    std::string lote = remessa[1];
    lote.replace(8, 3, "T01");
    TcbCobranca lido;
    ASSERT_TRUE(cbArquivo104::LerRetornoCNAB240(
        lido, {header, lote, SegmentoT("02", "1", "10032025"), remessa[4], remessa[5]}));
    EXPECT_EQ(lido.NumeroArquivo, c.NumeroArquivo);
    EXPECT_EQ(lido.DataArquivo, c.DataArquivo);
    const TcbCedente& o = c.Titulos[0].Cedente;
    const TcbCedente& r = lido.Titulos[0].Cedente;
    EXPECT_EQ(r.TipoInscricao, o.TipoInscricao);
    EXPECT_EQ(r.NumeroCPFCGC, o.NumeroCPFCGC);
    // These are compared as numbers, so the leading zeros added in the file do not matter.
    EXPECT_EQ(std::stoll(r.CodigoCedente), std::stoll(o.CodigoCedente));
    EXPECT_EQ(r.ContaBancaria.CodigoAgencia, "98765");
    EXPECT_EQ(r.ContaBancaria.DigitoAgencia, o.ContaBancaria.DigitoAgencia);
    EXPECT_EQ(std::stoll(r.ContaBancaria.NumeroConta), std::stoll(o.ContaBancaria.NumeroConta));
    EXPECT_EQ(r.ContaBancaria.DigitoConta, o.ContaBancaria.DigitoConta);
    EXPECT_EQ(r.Nome, "EMPRESA CEDENTE LTDA");
}

} // namespace
