/*
 * Checks the correspondent codes 707, 224, 246, 212, 643 and 604, which all give the same check
 * digit and free field from the default title alone. The second suite takes the same defaults and
 * shows that the five printed texts still differ by code in padding, separators and dashes. The
 * last test pins the name returned for code 212, including its leading blank.
 */
#include "TituloTeste.h"

namespace {

// Check digit: Modulo10 of agency 1234 + carteira 009 + nosso número 0000000123:
// 12340090000000123, products from the right 6 2 2 0 ... 18 ... 4 6 2 2 -> 33 -> 7.
// Free field: 1234 009 1234567 0000000123 7.
std::function<void(TcbTitulo&)> Correspondente(const char* banco)
{
    // Captures only the pointer; it points at a string literal, so it outlives the call.
    return [banco](TcbTitulo& t) { TituloPadrao(t, banco); };
}

// Six codes, one expectation: digit 7 and free field agency, carteira, code, number and digit.
const CasoBanco kCasosCorrespondentes[] = {
    { "707", Correspondente("707"), "7", "1234009123456700000001237" },
    { "224", Correspondente("224"), "7", "1234009123456700000001237" },
    { "246", Correspondente("246"), "7", "1234009123456700000001237" },
    { "212", Correspondente("212"), "7", "1234009123456700000001237" },
    { "643", Correspondente("643"), "7", "1234009123456700000001237" },
    { "604", Correspondente("604"), "7", "1234009123456700000001237" },
    { "707 nosso número 9999999999",
        [](TcbTitulo& t) {
            TituloPadrao(t, "707");
            // Raises the number to all nines to show the digit and layout hold at the widest
            // value.
            t.NossoNumero = "9999999999";
        },
        // 12340099999999999: the ten 9s give 90, the carteira's 9x2 = 18 gives 9, then 4 + 6 + 2 + 2 -> 113 -> 7
        "7", "1234009123456799999999997" },
};

INSTANTIATE_TEST_SUITE_P(Correspondentes, RegrasBancoTest, testing::ValuesIn(kCasosCorrespondentes));

// One expected set of five texts per bank code.
struct CasoTextos {
    const char* Banco;
    TextosBoleto Esperado;
};

// Labels each generated test with its bank code.
void PrintTo(const CasoTextos& c, std::ostream* os)
{
    *os << c.Banco;
}

class TextosCorrespondentesTest : public testing::TestWithParam<CasoTextos> { };

TEST_P(TextosCorrespondentesTest, PreencheOsCincoTextos)
{
    TcbTitulo t;
    TituloPadrao(t, GetParam().Banco);
    // Compares all five texts at once through TextosBoleto equality.
    EXPECT_EQ(TextosFormatados(t), GetParam().Esperado);
}

INSTANTIATE_TEST_SUITE_P(Bancos, TextosCorrespondentesTest,
    testing::Values(CasoTextos { "707", { "1234-5/7654321-8", "12345/009/0000000123-7", "009", "DM", " X1 " } },
        CasoTextos { "224", { "1234/0076543218", "1234/009/0000000123-7", "009", "DM", " X1 " } },
        CasoTextos { "246", { "01234/076543218", "12345/009/0000000123-7", "009", "DM", "X1" } },
        CasoTextos { "212", { "01234/076543218", "12345/009/0000000123-7", "009", "DM", "X1" } },
        // no dash before the digit
        CasoTextos { "643", { "1234/7654321", "1234/009/00000001237", "009", "DM", " X1 " } },
        CasoTextos { "604", { "12345/076543218", "12345/009/0000000123-7", "009", "DM", "X1" } }));

TEST(NomeBancoCorrespondenteTest, OriginalComecaComBranco)
{
    TcbBanco b;
    // This exact name, leading blank included, is the Nome that the file-refusal test expects in
    // its message for 212.
    b.SetCodigo("212");
    EXPECT_EQ(b.Nome(), " Banco Original S/A");
}

} // namespace
