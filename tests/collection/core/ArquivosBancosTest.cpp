/*
 * Checks, for each bank code in the list, how its rule object answers a request to write a
 * remittance file or to read a return file. Each case builds the rule with
 * CriarInstanciaClasse(NomeClasseBanco(code)), and its Resposta value picks the expected outcome.
 * Falso means both calls return false without throwing. Recusa means both throw ECobranca with a
 * message ending in the bank code and name. RecusaRetornoComoRemessa means the return call throws
 * with the remittance wording. In every case the output line vector must stay empty.
 */
#include "cbRegistro.h"

#include <gtest/gtest.h>

namespace {

enum class Resposta { Falso, Recusa, RecusaRetornoComoRemessa };

// Nome must match the text in the exception exactly, including the leading blank of code 212,
// because it is compared character by character.
struct CasoArquivo {
    const char* Banco;
    const char* Nome;
    Resposta Arquivos;
};

// Makes gtest label each parameter with its bank code instead of dumping the struct's bytes.
void PrintTo(const CasoArquivo& c, std::ostream* os)
{
    *os << c.Banco;
}

class ArquivosBancosTest : public testing::TestWithParam<CasoArquivo> { };

// Banks 341, 653 and 104 have file support of their own, tested with it.
TEST_P(ArquivosBancosTest, RemessaERetornoRespondemComoOBanco)
{
    const CasoArquivo& c = GetParam();
    auto regra = CriarInstanciaClasse(NomeClasseBanco(c.Banco));
    // ASSERT rather than EXPECT, so a code with no registered class stops here instead of
    // dereferencing an empty result.
    ASSERT_TRUE(regra);
    TcbCobranca cobranca;
    std::vector<std::string> linhas;
    if (c.Arquivos == Resposta::Falso) {
        EXPECT_FALSE(regra->GerarRemessa(cobranca, linhas));
        // The Falso path feeds three lines to LerRetorno, and the refusal path feeds none, so the
        // result must not depend on the input.
        EXPECT_FALSE(regra->LerRetorno(cobranca, { "a", "b", "c" }));
        EXPECT_TRUE(linhas.empty());
        return;
    }
    // For case "001", the expected text is the phrase, then "001 - ", then that case's Nome.
    const std::string sufixo = std::string(" não está disponível para o banco ") + c.Banco + " - " + c.Nome;
    try {
        regra->GerarRemessa(cobranca, linhas);
        // Runs only when no exception was thrown; the test then goes on, so the return call is
        // still checked.
        ADD_FAILURE() << "remittance accepted";
    } catch (const ECobranca& e) {
        EXPECT_EQ(e.what(), "Geração de arquivo remessa" + sufixo);
    }
    try {
        regra->LerRetorno(cobranca, {});
        ADD_FAILURE() << "return accepted";
    } catch (const ECobranca& e) {
        // Two codes, 347 and 604, answer the return call with the remittance message, so the
        // prefix is chosen from the case.
        const char* inicio
            = c.Arquivos == Resposta::Recusa ? "Processamento de arquivo retorno" : "Processamento de arquivo remessa";
        EXPECT_EQ(e.what(), inicio + sufixo);
    }
    // A refused remittance must not leave partial lines behind.
    EXPECT_TRUE(linhas.empty());
}

INSTANTIATE_TEST_SUITE_P(Bancos, ArquivosBancosTest,
    testing::Values(CasoArquivo { "001", "Banco do Brasil SA", Resposta::Recusa },
        CasoArquivo { "004", "BANCO DO NORDESTE", Resposta::Recusa },
        CasoArquivo { "021", "BANESTES", Resposta::Recusa }, CasoArquivo { "033", "Santander", Resposta::Recusa },
        CasoArquivo { "094", "Banco FINAXIS", Resposta::Falso },
        CasoArquivo { "212", " Banco Original S/A", Resposta::Recusa },
        CasoArquivo { "224", "BANCO FIBRA", Resposta::Falso }, CasoArquivo { "237", "BRADESCO S.A.", Resposta::Falso },
        CasoArquivo { "246", "ABC do Brasil", Resposta::Recusa }, CasoArquivo { "274", "Banco BMP", Resposta::Falso },
        CasoArquivo { "275", "Banco Real S.A.", Resposta::Recusa }, CasoArquivo { "329", "QI SCD", Resposta::Falso },
        CasoArquivo { "347", "SUDAMERIS", Resposta::RecusaRetornoComoRemessa },
        CasoArquivo { "356", "Banco Real ABN AMRO", Resposta::Recusa }, CasoArquivo { "399", "HSBC", Resposta::Recusa },
        CasoArquivo { "409", "UNIBANCO", Resposta::Recusa }, CasoArquivo { "422", "Banco Safra", Resposta::Recusa },
        CasoArquivo { "453", "BANCO RURAL", Resposta::Recusa }, CasoArquivo { "457", "UY3", Resposta::Falso },
        CasoArquivo { "479", "Bank Boston", Resposta::Recusa },
        CasoArquivo { "604", "BANCO INDUSTRIAL DO BRASIL", Resposta::RecusaRetornoComoRemessa },
        CasoArquivo { "643", "Banco Pine S/A", Resposta::Recusa }, CasoArquivo { "707", "DAYCOVAL", Resposta::Falso },
        CasoArquivo { "745", "CITIBANK", Resposta::Recusa }, CasoArquivo { "748", "SICREDI", Resposta::Falso },
        CasoArquivo { "756", "SICOOB", Resposta::Falso }));

} // namespace
