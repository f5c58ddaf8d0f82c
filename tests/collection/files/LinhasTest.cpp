#include "cbLinhas.h"

#include "Registros.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using cbArquivo::DividirLinhas;
using cbteste::LerBytes;
using cbteste::PastaTemporaria;
using Linhas = std::vector<std::string>;

struct CasoDivisao {
    std::string conteudo;
    Linhas linhas;
};

class DividirLinhasTest : public testing::TestWithParam<CasoDivisao> {};

TEST_P(DividirLinhasTest, SeparaPorQualquerQuebraDeLinha)
{
    EXPECT_EQ(DividirLinhas(GetParam().conteudo), GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(Tabela, DividirLinhasTest,
                         testing::Values(CasoDivisao{"a\r\nb\r\n", {"a", "b"}},
                                         CasoDivisao{"a\nb", {"a", "b"}},
                                         CasoDivisao{"a\rb\r", {"a", "b"}},
                                         CasoDivisao{"a\r\n\r\nb", {"a", "", "b"}},
                                         CasoDivisao{"a\n\rb", {"a", "", "b"}},
                                         CasoDivisao{"", {}},
                                         CasoDivisao{"\r\n", {""}}));

TEST(GravarLinhasArquivoTest, GravaEmCp1252ComCrLfSubstituindoOArquivo)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Arquivo("remessa.txt");
    cbteste::GravarBytes(nome, {"conteúdo antigo, mais longo que o novo"});

    cbArquivo::GravarLinhasArquivo(nome, {"JOÃO", "B"});

    EXPECT_EQ(LerBytes(nome), "JO\xC3O\r\nB\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(GravarLinhasArquivoTest, FalhaSemDeixarArquivo)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Arquivo("nao_existe/remessa.txt");
    EXPECT_THROW(cbArquivo::GravarLinhasArquivo(nome, {"A"}), ECobranca);
    EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
}

TEST(LerLinhasArquivoTest, DevolveOsBytesDeCadaLinha)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Arquivo("retorno.ret");
    cbteste::GravarBytes(nome, {"JO\xC3O", "X"});
    Linhas linhas;
    ASSERT_TRUE(cbArquivo::LerLinhasArquivo(nome, linhas));
    EXPECT_EQ(linhas, (Linhas{"JO\xC3O", "X"}));
    EXPECT_FALSE(cbArquivo::LerLinhasArquivo(pasta.Arquivo("outro.ret"), linhas));
}

} // namespace
