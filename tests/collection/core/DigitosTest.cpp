#include "cbCodigos.h"

#include <gtest/gtest.h>

namespace {

TEST(Modulo10Test, SomaOsAlgarismosDosProdutos)
{
    EXPECT_EQ(Modulo10("0"), "0");
    EXPECT_EQ(Modulo10("1"), "8"); // 1x2 = 2, 10 - 2
    // 2 3 7 9: weights 1 2 1 2 from the left -> 2, 6, 7, 18 -> 2+6+7+1+8 = 24 -> 6
    EXPECT_EQ(Modulo10("2379"), "6");
    // 5 5: 5x1 + 5x2=10 -> 5+1+0 = 6 -> 4
    EXPECT_EQ(Modulo10("55"), "4");
    // 19: 1x1 + 9x2=18 -> 1+1+8 = 10 -> remainder 0 -> 0
    EXPECT_EQ(Modulo10("19"), "0");
}

TEST(Modulo11Test, PesosDeDoisAteABase)
{
    // 2x4 + 3x3 + 7x2 = 31, r 9, 11-9 = 2
    EXPECT_EQ(Modulo11("237", 9, false), "2");
    // 1x2 = 2, r 2 -> 9
    EXPECT_EQ(Modulo11("001", 9, false), "9");
    // 1x4 + 0 + 4x2 = 12, r 1 -> 0
    EXPECT_EQ(Modulo11("104", 9, false), "0");
    EXPECT_EQ(Modulo11("104", 9, true), "1");
    // 3x4 + 4x3 + 1x2 = 26, r 4 -> 7
    EXPECT_EQ(Modulo11("341", 9, false), "7");
    // weights 2..7, then 2 again for the seventh digit: 1x2 + 1x2 = 4 -> 7
    EXPECT_EQ(Modulo11("1000001", 7, false), "7");
    // r 0 -> 0: 11x... "0" has sum 0
    EXPECT_EQ(Modulo11("0", 9, false), "0");
    EXPECT_EQ(Modulo11Base9("237"), "2");
}

TEST(Modulo11VarianteTest, RestoZeroDaUmERestoUmDaZero)
{
    EXPECT_EQ(Modulo11Variante("0", 9, false), "1");
    EXPECT_EQ(Modulo11("0", 9, false), "0");
    EXPECT_EQ(Modulo11Variante("104", 9, false), "0"); // r 1
    EXPECT_EQ(Modulo11Variante("237", 9, false), "2"); // r 9
    EXPECT_EQ(Modulo11Variante("237", 9, true), "9");
}

TEST(Modulo10Pesos1973Test, RestoDaSomaPonderadaPelaEsquerda)
{
    // weights 0 1 9 7 3: 1x0 + 1x1 + 1x9 + 1x7 + 1x3 = 20 -> 0
    EXPECT_EQ(Modulo10Pesos1973("11111"), "0");
    // 2x1 + 3x9 = 29 -> 9
    EXPECT_EQ(Modulo10Pesos1973("023"), "9");
    EXPECT_THROW(Modulo10Pesos1973(std::string(22, '1')), EConversao);
}

TEST(DigitosTest, CaractereQueNaoEDigitoFalhaNaConversao)
{
    EXPECT_THROW(Modulo10("12a"), EConversao);
    EXPECT_THROW(Modulo11("1 2", 9, false), EConversao);
    EXPECT_THROW(Modulo11Variante("-1", 9, false), EConversao);
    try {
        Modulo10("9x");
        FAIL();
    } catch (const EConversao& e) {
        EXPECT_EQ(std::string(e.what()), "'x' não é um valor inteiro válido");
    }
}

} // namespace
