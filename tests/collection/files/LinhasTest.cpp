/*
 * Checks line handling in three areas. DividirLinhas must split on CR LF, LF, CR and LF CR.
 * GravarLinhasArquivo must write CP1252 with CR LF, replacing an existing file. When a write
 * fails, it must leave no temporary file, no open descriptor and no changed file behind.
 * LerLinhasArquivo must return each line's raw bytes.
 */
#include "cbLinhas.h"

#include "FalhaAlocacao.h"
#include "Registros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <set>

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

// A trailing break ends the last line without adding an empty one, while two breaks in a row give
// an empty line. "\n\r" counts as two breaks, unlike "\r\n".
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
    // The old content is longer than the new, so any leftover tail would show in the comparison
    // below.
    cbteste::GravarBytes(nome, {"conteúdo antigo, mais longo que o novo"});

    cbArquivo::GravarLinhasArquivo(nome, {"JOÃO", "B"});

    EXPECT_EQ(LerBytes(nome), "JO\xC3O\r\nB\r\n");
    // Only the target file remains in the folder: no temporary file is left next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(GravarLinhasArquivoTest, FalhaSemDeixarArquivo)
{
    PastaTemporaria pasta;
    // The parent folder does not exist, so the write fails, and the test folder must stay empty.
    const std::string nome = pasta.Arquivo("nao_existe/remessa.txt");
    EXPECT_THROW(cbArquivo::GravarLinhasArquivo(nome, {"A"}), ECobranca);
    EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
}

// The descriptors the process holds open.
std::set<std::string> Descritores()
{
    std::set<std::string> abertos;
    // Depends on Linux's /proc listing of the process's open descriptors.
    for (const auto& d : std::filesystem::directory_iterator("/proc/self/fd"))
        abertos.insert(d.path().filename().string());
    return abertos;
}

std::set<std::string> ArquivosEm(const std::filesystem::path& APasta)
{
    std::set<std::string> nomes;
    for (const auto& a : std::filesystem::directory_iterator(APasta))
        nomes.insert(a.path().filename().string());
    return nomes;
}

TEST(GravarLinhasArquivoTest, UmaLinhaQueNaoSeConverteNaoDeixaTemporarioNemDescritor)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Arquivo("remessa.txt");
    cbteste::GravarBytes(nome, {"remessa anterior"});
    // A line longer than the writer's block makes its buffer grow, which fails here.
    const Linhas linhas = {"A", std::string(3 << 20, 'X'), "B"};
    const std::set<std::string> antes = Descritores();
    {
        // Allocations of 2 MiB and more fail inside this block. The 3 MiB line was built before
        // the block, so only the writer's buffer growth hits the limit.
        const cbteste::FalhaAlocacao semMemoria(2 << 20);
        EXPECT_THROW(cbArquivo::GravarLinhasArquivo(nome, linhas), std::bad_alloc);
    }
    // Compared after the guard's scope has ended, so allocations work again.
    EXPECT_EQ(Descritores(), antes);
    EXPECT_EQ(ArquivosEm(pasta.Caminho()), std::set<std::string>{"remessa.txt"});
    EXPECT_EQ(LerBytes(nome), "remessa anterior\r\n");

    cbArquivo::GravarLinhasArquivo(nome, linhas);
    // Three lines with CR LF each: 3 + (3 MiB + 2) + 3 bytes, i.e. 3 MiB + 8.
    EXPECT_EQ(LerBytes(nome).size(), (3u << 20) + 8) << "with memory to spare the same lines are written";
    EXPECT_EQ(ArquivosEm(pasta.Caminho()), std::set<std::string>{"remessa.txt"});
}

TEST(LerLinhasArquivoTest, DevolveOsBytesDeCadaLinha)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Arquivo("retorno.ret");
    cbteste::GravarBytes(nome, {"JO\xC3O", "X"});
    Linhas linhas;
    // Lines come back without their CR LF and with CP1252 bytes unconverted. A missing file makes
    // the call return false instead of throwing.
    ASSERT_TRUE(cbArquivo::LerLinhasArquivo(nome, linhas));
    EXPECT_EQ(linhas, (Linhas{"JO\xC3O", "X"}));
    EXPECT_FALSE(cbArquivo::LerLinhasArquivo(pasta.Arquivo("outro.ret"), linhas));
}

} // namespace
