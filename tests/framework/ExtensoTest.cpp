// Amounts in words as receipts print them.
#include <gtest/gtest.h>

#include "framework/U_Extenso.h"

namespace kavri {
namespace {

struct Valor {
    std::int64_t centavos;
    const char* extenso;
};

class Extenso : public testing::TestWithParam<Valor> {};

TEST_P(Extenso, WritesTheAmountInBrazilianWords) {
    EXPECT_EQ(TExtenso().Extenso(db::Money::FromCents(GetParam().centavos)).toStdString(), GetParam().extenso);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Extenso,
    testing::Values(
        Valor{0, "zero reais"}, Valor{1, "um centavo"}, Valor{10, "dez centavos"},
        Valor{99, "noventa e nove centavos"}, Valor{100, "um real"}, Valor{101, "um real e um centavo"},
        Valor{200, "dois reais"}, Valor{1500, "quinze reais"}, Valor{1400, "quatorze reais"},
        Valor{2100, "vinte e um reais"}, Valor{10000, "cem reais"}, Valor{10100, "cento e um reais"},
        Valor{11000, "cento e dez reais"}, Valor{50000, "quinhentos reais"},
        Valor{99900, "novecentos e noventa e nove reais"}, Valor{100000, "mil reais"},
        Valor{100100, "mil e um reais"}, Valor{110000, "mil e cem reais"},
        Valor{110100, "mil cento e um reais"}, Valor{123450, "mil duzentos e trinta e quatro reais e cinquenta centavos"},
        Valor{250010, "dois mil e quinhentos reais e dez centavos"}, Valor{2100000, "vinte e um mil reais"},
        Valor{10000000, "cem mil reais"}, Valor{20000000, "duzentos mil reais"},
        Valor{100000000, "um milhão de reais"}, Valor{100000001, "um milhão de reais e um centavo"},
        Valor{100000100, "um milhão e um reais"}, Valor{120000000, "um milhão e duzentos mil reais"},
        Valor{200000000, "dois milhões de reais"}, Valor{100100000000, "um bilhão e um milhão de reais"},
        Valor{123456789, "um milhão, duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e "
                         "oitenta e nove centavos"},
        Valor{100000000000, "um bilhão de reais"},
        // The largest a receipt's number labels show: 15 significant digits, two of them decimals.
        Valor{999999999999999, "nove trilhões, novecentos e noventa e nove bilhões, novecentos e noventa e nove "
                               "milhões, novecentos e noventa e nove mil novecentos e noventa e nove reais e "
                               "noventa e nove centavos"},
        Valor{-150, "menos um real e cinquenta centavos"}));

TEST(ExtensoCentavos, FourDecimalsRoundToTheNearestCent) {
    EXPECT_EQ(TExtenso().Extenso(db::Money::FromScaled(12350)).toStdString(), "um real e vinte e quatro centavos");
    EXPECT_EQ(TExtenso().Extenso(db::Money::FromScaled(12349)).toStdString(), "um real e vinte e três centavos");
}

TEST(ExtensoMoeda, UsesTheConfiguredCurrencyWords) {
    TExtenso extenso;
    extenso.MoedaSingular = QStringLiteral("dólar");
    extenso.MoedaPlural = QStringLiteral("dólares");
    EXPECT_EQ(extenso.Extenso(db::Money::FromCents(100)).toStdString(), "um dólar");
    EXPECT_EQ(extenso.Extenso(db::Money::FromCents(200000002)).toStdString(), "dois milhões de dólares e dois centavos");
}

}  // namespace
}  // namespace kavri
