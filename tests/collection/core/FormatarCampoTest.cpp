/*
 * Checks the text helpers that build fixed-width record fields: FormatarCampo, FormatarMascara and
 * RemoverZerosEsquerda. Each parametrized case gives the input, width, alignment and fill
 * character with the exact expected output. Together the cases pin the order of trimming, accent
 * removal, uppercasing, replacement of disallowed characters, truncation and padding.
 */
#include "cbCodigos.h"

#include <gtest/gtest.h>

namespace {

// Esquerda true aligns left, padding on the right and keeping the first characters. False pads on
// the left and keeps the last characters.
struct CasoCampo {
    std::string Texto;
    int Largura;
    bool Esquerda;
    char Preenchimento;
    std::string Esperado;
};

// Prints only the text and the width.
void PrintTo(const CasoCampo& c, std::ostream* os)
{
    *os << "\"" << c.Texto << "\", " << c.Largura;
}

class FormatarCampoTest : public testing::TestWithParam<CasoCampo> { };

TEST_P(FormatarCampoTest, FormataComoOsRegistrosExigem)
{
    const CasoCampo& c = GetParam();
    EXPECT_EQ(FormatarCampo(c.Texto, c.Largura, c.Esquerda, c.Preenchimento), c.Esperado);
}

// The fill character goes through the same filter: 'x' becomes 'X', while '-' and '\0' become
// spaces.
INSTANTIATE_TEST_SUITE_P(Casos, FormatarCampoTest,
    testing::Values(CasoCampo { "São João", 10, true, ' ', "SAO JOAO  " },
        // º is no letter of the allowed set: a space, and only the last three remain.
        CasoCampo { "Nº 12", 3, false, '0', " 12" }, CasoCampo { "12", 4, false, 'x', "XX12" },
        CasoCampo { "12", 4, false, '-', "  12" }, CasoCampo { "12", 4, false, '\0', "  12" },
        CasoCampo { "123", 5, false, '0', "00123" }, CasoCampo { "1234567", 5, false, '0', "34567" },
        CasoCampo { "1234567", 5, true, '0', "12345" }, CasoCampo { "ab", 4, true, '0', "AB00" },
        CasoCampo { "  \t x \r\n", 3, true, ' ', "X  " }, CasoCampo { "a?b", 3, true, ' ', "A B" },
        CasoCampo { "àçèìñòùÁÉÍÓÚÂÊÔÃÕÜ", 18, true, ' ', "ACEINOUAEIOUAEOAOU" },
        // Trimmed before the replacement, so the spaces they become stay.
        CasoCampo { "åæø", 3, false, '0', "   " }, CasoCampo { "×Ý", 4, true, '0', "  00" },
        CasoCampo { "", 3, false, '0', "000" }, CasoCampo { "", 2, true, ' ', "  " },
        CasoCampo { "abc", 0, true, ' ', "" }));

struct CasoMascara {
    std::string Mascara, Texto, Esperado;
};

void PrintTo(const CasoMascara& c, std::ostream* os)
{
    *os << c.Texto;
}

class FormatarMascaraTest : public testing::TestWithParam<CasoMascara> { };

TEST_P(FormatarMascaraTest, DispoeOTextoNaMascara)
{
    const CasoMascara& c = GetParam();
    EXPECT_EQ(FormatarMascara(c.Mascara, c.Texto), c.Esperado);
}

// Each mask ends in ;0; followed by a space, and that space is the blank the short-text cases show
// in unfilled positions.
constexpr const char* kCPF = "!000\\.000\\.000\\-00;0; ";
constexpr const char* kCNPJ = "!##\\.###\\.###\\/####\\-##;0; ";
constexpr const char* kCEP = "#####\\-##;0; ";

// With the leading '!' a short text fills from the right, as the CPF "123" case shows. Without it,
// CEP fills from the left and the blanks trail. A 12-digit CPF widens the first group.
INSTANTIATE_TEST_SUITE_P(Casos, FormatarMascaraTest,
    testing::Values(CasoMascara { kCPF, "12345678901", "123.456.789-01" },
        CasoMascara { kCNPJ, "12345678000195", "12.345.678/0001-95" }, CasoMascara { kCEP, "12345678", "12345-678" },
        CasoMascara { kCEP, "1234567", "12345-67" }, CasoMascara { kCEP, "123456", "12345-6 " },
        CasoMascara { kCPF, "123", "   .   .  1-23" }, CasoMascara { kCPF, "123456789012", "1234.567.890-12" }));

TEST(RemoverZerosEsquerdaTest, ComecaNoPrimeiroSinalOuDigitoNaoNulo)
{
    // Leading zeros are dropped, and so are other characters before the first sign or nonzero
    // digit, as "00A12" shows. All zeros give an empty string.
    EXPECT_EQ(RemoverZerosEsquerda("000123"), "123");
    EXPECT_EQ(RemoverZerosEsquerda("00A12"), "12");
    EXPECT_EQ(RemoverZerosEsquerda("0000"), "");
    EXPECT_EQ(RemoverZerosEsquerda("0-5"), "-5");
    EXPECT_EQ(RemoverZerosEsquerda(""), "");
}

} // namespace
