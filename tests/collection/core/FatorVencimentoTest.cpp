#include "cbCodigos.h"
#include "cbData.h"

#include <gtest/gtest.h>

namespace {

struct CasoFator {
    int Ano, Mes, Dia;
    std::string Fator;
};

void PrintTo(const CasoFator& c, std::ostream* os)
{
    *os << c.Ano << "-" << c.Mes << "-" << c.Dia;
}

class FatorVencimentoTest : public testing::TestWithParam<CasoFator> { };

TEST_P(FatorVencimentoTest, ContaOsDiasDesdeAEpocaDoPeriodo)
{
    const CasoFator& c = GetParam();
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(c.Ano, c.Mes, c.Dia)), c.Fator);
}

INSTANTIATE_TEST_SUITE_P(Limites, FatorVencimentoTest,
    testing::Values(CasoFator { 1997, 10, 7, "0" }, CasoFator { 1997, 10, 6, "-1" }, CasoFator { 2000, 7, 3, "1000" },
        CasoFator { 2025, 2, 21, "9999" }, CasoFator { 2025, 2, 22, "1000" }, CasoFator { 2025, 3, 1, "1007" },
        CasoFator { 2049, 10, 13, "9999" }, CasoFator { 2049, 10, 14, "10000" }));

TEST(FatorVencimentoTest, FracaoDoDiaTruncaEmDirecaoAoZero)
{
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(1997, 10, 6) + 0.5), "0");
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2025, 2, 22) + 0.99), "1000");
}

TEST(FatorVencimentoTest, SemVencimento)
{
    EXPECT_EQ(CalcularFatorVencimento(0), "-35710");
}

TEST(DataTest, DiasContadosDesde1899_12_30)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1997, 10, 7), 35710);
    EXPECT_EQ(EncodeDate(2025, 2, 22), 45710);
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61); // 1900 is no leap year
    int a, m, d;
    DecodeDate(45717.75, a, m, d);
    EXPECT_EQ(std::vector<int>({ a, m, d }), std::vector<int>({ 2025, 3, 1 }));
    EXPECT_EQ(FormatarDataHora("ddmmyy hhnnss", 45717.75), "010325 180000");
    EXPECT_EQ(FormatarDataHora("ddmmyyyy", 0), "30121899");
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConversao);
}

} // namespace
