/*
 * Tests TcbCobranca's own GerarRemessa and LerRetorno, which work through the file named by
 * NomeArquivo in a temporary folder. They cover choosing the bank and layout from the titles or
 * the file, writing lines ending in CRLF, and the error text for empty, unsupported or unknown
 * banks. They also check what happens on failure: a remessa that throws leaves the old file
 * untouched, and a retorno that is not read leaves no titles. Mensagem turns an ECobranca into its
 * text so the messages can be compared.
 */
#include "cbCobranca.h"
#include "cbLinhas.h"

#include "Exemplos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace cbteste;
using Linhas = std::vector<std::string>;

// Returns the ECobranca message, or "sem erro" when the action finishes normally; exceptions of
// any other type pass through to the test.
std::string Mensagem(const std::function<void()>& AAcao)
{
    try {
        AAcao();
    } catch (const ECobranca& e) {
        return e.what();
    }
    return "sem erro";
}

// Each test gets a new temporary folder and a new TcbCobranca whose NomeArquivo points into that
// folder.
class CobrancaArquivoTest : public testing::Test {
protected:
    PastaTemporaria pasta;
    TcbCobranca c;

    void SetUp() override { c.NomeArquivo = pasta.Arquivo("arquivo.txt"); }

    void Gravar(const Linhas& ALinhas) const { GravarBytes(c.NomeArquivo, ALinhas); }
    bool Existe() const { return std::filesystem::exists(c.NomeArquivo); }
};

// CNAB400 retorno header for any bank code, carrying the file number 00042 at column 109 and again
// at 390.
std::string HeaderRetorno400(const std::string& ABanco)
{
    return Registro(400, {{1, "02RETORNO01COBRANCA"}, {47, "EMPRESA"}, {77, ABanco}, {95, "150325"},
                          {109, "00042"}, {390, "00042"}});
}

// Detail record with all amounts zero and a zero credit date, so only nosso número and the
// occurrence can make it fail.
std::string Detalhe341(const std::string& ANossoNumero, const std::string& AOcorrencia)
{
    return Registro(400, {{1, "1"}, {63, ANossoNumero}, {109, AOcorrencia}, {153, Zeros(13)}, {176, Zeros(13)},
                          {215, Zeros(13)}, {228, Zeros(13)}, {241, Zeros(13)}, {267, Zeros(13)},
                          {280, Zeros(13)}, {296, "000000"}});
}

// The empty-collection check comes before the bank lookup, and no file is created.
TEST_F(CobrancaArquivoTest, RemessaSemTitulosFalhaAntesDeProcurarOBanco)
{
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    EXPECT_FALSE(Existe());
}

TEST_F(CobrancaArquivoTest, RemessaGravaAsLinhasDoBancoComCrLf)
{
    PreencherCobranca(c, "341", 2);
    c.Titulos[0].Sacado.Nome = "Ação Ñandú";
    ASSERT_TRUE(c.GerarRemessa());
    const std::string bytes = LerBytes(c.NomeArquivo);
    // Four lines of 400 characters, each followed by CR LF, give 4 × 402 = 1608 bytes.
    ASSERT_EQ(bytes.size(), 4u * 402);
    Linhas linhas;
    ASSERT_TRUE(cbArquivo::LerLinhasArquivo(c.NomeArquivo, linhas));
    ASSERT_EQ(linhas.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bytes.substr(402 * i + 400, 2), "\r\n");
        EXPECT_EQ(linhas[i].size(), 400u);
    }
    // Accented letters are written without accents and in upper case, so "Ação Ñandú" becomes
    // "ACAO NANDU".
    EXPECT_EQ(linhas[1].substr(234, 30), A("ACAO NANDU", 30));
    EXPECT_EQ(linhas[3].substr(0, 1), "9");
}

// Each pair is the TipoMovimento before and after generation. Retorno and other types become
// tmRemessa, and only tmRemessaTeste survives and marks the CNAB240 header with REMESSA-TESTE.
TEST_F(CobrancaArquivoTest, TipoDeMovimentoDaRemessa)
{
    const std::vector<std::pair<TTipoMovimento, TTipoMovimento>> casos = {
        {tmRetorno, tmRemessa}, {tmRemessa, tmRemessa}, {tmRemessaTeste, tmRemessaTeste},
        {tmRetornoTeste, tmRemessa}, {tmOutro, tmRemessa}};
    PreencherCobranca(c, "104", 1);
    c.LayoutArquivo = laCNAB240;
    for (const auto& [antes, depois] : casos) {
        c.TipoMovimento = antes;
        ASSERT_TRUE(c.GerarRemessa());
        EXPECT_EQ(c.TipoMovimento, depois);
        Linhas linhas;
        ASSERT_TRUE(cbArquivo::LerLinhasArquivo(c.NomeArquivo, linhas));
        EXPECT_EQ(linhas[0].substr(191, 13) == "REMESSA-TESTE", depois == tmRemessaTeste);
    }
}

TEST_F(CobrancaArquivoTest, BancoSemArquivosRecusaNomeandoOBanco)
{
    // Code "1" appears as 001 in the message, and no file is written.
    PreencherCobranca(c, "1", 1);
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }),
              "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA");
    EXPECT_FALSE(Existe());

    // The retorno is read as CNAB400 for bank 001 and refused, leaving no titles.
    Gravar({HeaderRetorno400("001"), Detalhe341("1", "06"), Registro(400, {{1, "9"}})});
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }),
              "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA");
    EXPECT_EQ(c.Titulos.Count(), 0);
}

TEST_F(CobrancaArquivoTest, BancoSemClasseRecusaNomeandoOBanco)
{
    PreencherCobranca(c, "999", 1);
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    EXPECT_FALSE(Existe());

    // The CNAB240 header has ABC at column 1 and 2 at column 143; the message repeats the bank
    // text as found in the file.
    Gravar({Registro(240, {{1, "ABC"}, {143, "2"}}), Registro(240, {}), Registro(240, {})});
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }),
              "Processamento de arquivos remessa / retorno para o banco ABC não está disponível");
}

// Bank 237 returns false from generation without throwing or writing, and reading its retorno
// succeeds with no titles.
TEST_F(CobrancaArquivoTest, BancoQueNaoGeraArquivosNaoGravaNemLe)
{
    PreencherCobranca(c, "237", 1);
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_FALSE(Existe());

    Gravar({HeaderRetorno400("237"), Detalhe341("1", "06"), Registro(400, {{1, "9"}})});
    EXPECT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.Titulos.Count(), 0);
}

// The third title's occurrence has no remessa code, so generation throws after the first two
// titles are valid.
TEST_F(CobrancaArquivoTest, RemessaQueFalhaNaoTocaNoArquivo)
{
    Gravar({"anterior"});
    PreencherCobranca(c, "341", 3);
    c.Titulos[2].TipoOcorrencia = toRemessaConcederDesconto;
    EXPECT_THROW(c.GerarRemessa(), ECobranca);
    // Gravar writes with CR LF, so the old content is still byte for byte what was written.
    EXPECT_EQ(LerBytes(c.NomeArquivo), "anterior\r\n");
    // Exactly one entry in the folder means no partial or temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()),
                            std::filesystem::directory_iterator()),
              1);
}

// LayoutArquivo and TipoMovimento are taken from the file, not from the values set before the
// read.
TEST_F(CobrancaArquivoTest, RetornoReconheceLayoutEBanco)
{
    Gravar({HeaderRetorno400("341"), Detalhe341("00000001", "06"), Detalhe341("00000002", "02"),
            Registro(400, {{1, "9"}})});
    PreencherCobranca(c, "341", 5);
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessa;
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 2);
    EXPECT_EQ(c.Titulos[0].NossoNumero, "00000001");
    EXPECT_EQ(c.Titulos[0].TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(c.Titulos[1].TipoOcorrencia, toRetornoRegistroConfirmado);

    // The same object is then read from a CNAB240 file for bank 104, where the file number 7 at
    // column 184 of the second record replaces 42 and one title replaces the two.
    cbArquivo::GravarLinhasArquivo(
        c.NomeArquivo,
        {Registro(240, {{1, "104"}, {8, "0"}, {143, "2"}}), Registro(240, {{9, "T01"}, {184, "7"}, {192, "01012025"}}),
         Registro(240, {{14, "T"}, {16, "06"}, {47, "0000000009"}, {82, Zeros(15)}, {199, Zeros(15)}}),
         Registro(240, {}), Registro(240, {})});
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.NumeroArquivo, 7);
    ASSERT_EQ(c.Titulos.Count(), 1);
    EXPECT_EQ(c.Titulos[0].NossoNumero, "0000000009");
}

TEST_F(CobrancaArquivoTest, RetornoAceitaQualquerQuebraDeLinha)
{
    // Both separators are written inside one chunk, so only LF or only CR splits the lines.
    for (const std::string quebra : {"\n", "\r"}) {
        const std::string bytes = HeaderRetorno400("341") + quebra + Detalhe341("1", "06") + quebra
            + Registro(400, {{1, "9"}});
        GravarBytes(c.NomeArquivo, {bytes});
        ASSERT_TRUE(c.LerRetorno());
        EXPECT_EQ(c.Titulos.Count(), 1);
    }
}

// A read that fails or finds too few lines leaves no titles: the previous read's would pass for this file's.
TEST_F(CobrancaArquivoTest, RetornoQueNaoELidoNaoDeixaTitulos)
{
    // Each case fails in a different way. The layout left in c is the one detected before failing:
    // laOutro for lines matching neither layout, and laCNAB400 for the bad detail. NumeroArquivo
    // keeps the value 5 set before the read.
    std::string remessa240 = Registro(240, {{1, "104"}, {143, "1"}});
    const std::string nome = c.NomeArquivo;
    const std::vector<std::pair<Linhas, std::string>> casos = {
        {{remessa240, remessa240, remessa240}, nome + " não é um arquivo de retorno de cobrança com layout CNAB240"},
        {{Registro(400, {{1, "01REMESSA01"}}), Registro(400, {}), Registro(400, {})},
         nome + " não é um arquivo de retorno de cobrança com layout CNAB400"},
        {{std::string(300, 'x'), std::string(300, 'x'), std::string(300, 'x')},
         nome + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {{HeaderRetorno400("341"), Detalhe341("1", "06"), Detalhe341("2", "AB"), Registro(400, {{1, "9"}})},
         "'AB' não é um valor inteiro válido"}};
    const std::vector<TLayoutArquivo> layouts = {laCNAB240, laCNAB400, laOutro, laCNAB400};
    for (std::size_t i = 0; i < casos.size(); ++i) {
        Gravar(casos[i].first);
        c.Titulos.Clear();
        PreencherCobranca(c, "341", 2);
        c.NumeroArquivo = 5;
        c.LayoutArquivo = laCNAB400;
        EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), casos[i].second);
        EXPECT_EQ(c.LayoutArquivo, layouts[i]);
        EXPECT_EQ(c.Titulos.Count(), 0);
        EXPECT_EQ(c.NumeroArquivo, 5);
    }

    // Two lines, and a file that is not there, after a read that found titles.
    const Linhas lido = {HeaderRetorno400("341"), Detalhe341("1", "06"), Registro(400, {{1, "9"}})};
    Gravar(lido);
    ASSERT_TRUE(c.LerRetorno());
    ASSERT_EQ(c.Titulos.Count(), 1);
    // A header and trailer with no detail makes LerRetorno return false instead of throwing, and
    // it still clears the titles of the previous read.
    Gravar({HeaderRetorno400("341"), Registro(400, {{1, "9"}})});
    EXPECT_FALSE(c.LerRetorno());
    EXPECT_EQ(c.Titulos.Count(), 0);
    EXPECT_EQ(c.NumeroArquivo, 42);

    Gravar(lido);
    ASSERT_TRUE(c.LerRetorno());
    ASSERT_EQ(c.Titulos.Count(), 1);
    // A missing file throws with the full path in the message and also clears the titles.
    c.NomeArquivo = pasta.Arquivo("nao_existe.ret");
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), "O arquivo " + c.NomeArquivo + " não foi localizado");
    EXPECT_EQ(c.Titulos.Count(), 0);
}

// Round trip through disk: the written remessa is turned into a retorno with occurrence 06 and
// credit date 170325, then read by a second object that shares only the file name.
TEST_F(CobrancaArquivoTest, RemessaGravadaELidaDeVoltaComoRetorno)
{
    PreencherCobranca(c, "341", 2);
    ASSERT_TRUE(c.GerarRemessa());
    Linhas linhas;
    ASSERT_TRUE(cbArquivo::LerLinhasArquivo(c.NomeArquivo, linhas));
    Linhas retorno = {CopiarCampos(linhas[0], 400, {{47, 30}, {77, 3}, {95, 6}},
                                   {{1, "02RETORNO01COBRANCA"}, {109, "00003"}})};
    for (std::size_t i = 1; i + 1 < linhas.size(); ++i)
        retorno.push_back(CopiarCampos(linhas[i], 400, {{1, 1}, {38, 25}, {63, 8}},
                                       {{109, "06"}, {153, Zeros(13)}, {176, Zeros(13)}, {215, Zeros(13)},
                                        {228, Zeros(13)}, {241, Zeros(13)}, {267, Zeros(13)}, {280, Zeros(13)},
                                        {296, "170325"}}));
    retorno.push_back(linhas.back());
    Gravar(retorno);

    TcbCobranca lido;
    lido.NomeArquivo = c.NomeArquivo;
    ASSERT_TRUE(lido.LerRetorno());
    ASSERT_EQ(lido.Titulos.Count(), 2);
    EXPECT_EQ(lido.Titulos[1].SeuNumero, A("SEU-2", 25));
    EXPECT_EQ(lido.Titulos[1].NossoNumero, "00000002");
    EXPECT_EQ(lido.Titulos[1].DataCredito, Dia(2025, 3, 17));
    // The file number comes from 00003 written into the retorno header at column 109.
    EXPECT_EQ(lido.NumeroArquivo, 3);
}

} // namespace
