/*
 * Checks codes 275, 356, 347, 409, 422, 479, 653 and 745. TituloDiverso adds a company code and a
 * fixed due date to the default title, and these values show up in the 653 and 409 free fields.
 * kCasosDiversos feeds the shared digit and free-field suite. The text tests reuse one title
 * across several codes, calling each setup again before its checks.
 */
#include "TituloTeste.h"
#include "cbData.h"

namespace {

// ajuste is optional; its default empty function is skipped by the test inside the closure.
std::function<void(TcbTitulo&)> TituloDiverso(const char* banco, std::function<void(TcbTitulo&)> ajuste = {})
{
    return [=](TcbTitulo& t) {
        TituloPadrao(t, banco);
        // "4567" is the "00004567" inside the 653 free field.
        t.Cedente.CodigoEmpresaBanco = "4567";
        // A fixed date keeps the 409 free field stable; 2025-01-31 becomes 250131 there.
        t.DataVencimento = EncodeDate(2025, 1, 31);
        // Runs last, so a case's own values override the defaults set above.
        if (ajuste)
            ajuste(t);
    };
}

const CasoBanco kCasosDiversos[] = {
    // Modulo10 of 000000000000123 1234 0056789: 9+8+5+6+1+4+6+2+2+3+4+1 = 51 -> 9
    { "275", TituloDiverso("275"), "9", "1234005678900000000000123" },
    // position 12: Modulo10 of 0000000000123 1234 0056789, the same digits -> 9
    { "356", TituloDiverso("356"), "9", "1234005678990000000000123" },
    // 09 000123: 6+6+4 + 9x8 = 88, r 0 -> 0; position 12: Modulo10 of
    // 0000000000123 1234 7654321 -> 48 -> 2
    { "347", TituloDiverso("347"), "0", "1234765432120000000000123" },
    // 0000000123: 16, r 5 -> 6; d2 of 1 0000000123 6: 12+9+8+5 + 1x5 = 39, r 6 -> 5;
    // due date 2025-01-31 -> 250131
    { "409", TituloDiverso("409"), "6", "0425013112345000000012365" },
    // remainder 5 -> 6; 7 01234 00056789 8 00000123 6 2
    { "422", TituloDiverso("422"), "6", "7012340005678980000012362" },
    // 00000014: 4x2 + 1x3 = 11, remainder 0 -> "1"
    { "422 resto 0", TituloDiverso("422", [](TcbTitulo& t) { t.NossoNumero = "14"; }), "1", "7012340005678980000001412" },
    // 00000006: 12, remainder 1 -> "0"
    { "422 resto 1", TituloDiverso("422", [](TcbTitulo& t) { t.NossoNumero = "6"; }), "0", "7012340005678980000000602" },
    // 00000123 -> 6; 007654321 00000000000123 6 8
    { "479", TituloDiverso("479"), "6", "0076543210000000000012368" },
    // Modulo10 of 00000123: 6 + 2 + 2 = 10 -> 0; 30000 00000123 00004567 0000
    { "653", TituloDiverso("653"), "0", "3000000000123000045670000" },
    // 00000000123 -> 6; 3 009 001234567 00000000123 6
    { "745", TituloDiverso("745"), "6", "3009001234567000000001236" },
};

// Adds these entries to the shared suite under the prefix Diversos.
INSTANTIATE_TEST_SUITE_P(Diversos, RegrasBancoTest, testing::ValuesIn(kCasosDiversos));

TEST(TextosDiversosTest, RealEAbnAmro)
{
    TcbTitulo t;
    TituloDiverso("275")(t);
    // Code 275 prints an empty species and a single-digit carteira "9".
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/0056789-0", "000000000000123-9", "9", "", "X1" }));
    TituloDiverso("356")(t);
    // the digit of number, agency and account goes after the account, none after the number
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/0056789-9", "0000123", "09", "DM", "X1" }));
}

TEST(TextosDiversosTest, SudamerisComEspecie)
{
    TcbTitulo t;
    TituloDiverso("347")(t);
    // Code 347 prints species "05" by default, and the loop below maps other species.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234.7654321.2", "0000000000123", "9 ", "05", "X1" }));
    const std::pair<TEspecieDocumento, const char*> especies[]
        = { { edDuplicataMercantil, "01" }, { edDuplicataMercantialIndicacao, "01" }, { edDuplicataServico, "08" },
              { edDuplicataServicoIndicacao, "08" }, { edNotaSeguro, "03" }, { edCheque, "" } };
    // edCheque shows that a species with no mapping prints as empty text.
    for (const auto& [especie, texto] : especies) {
        t.EspecieDocumento = especie;
        // Streams the enum value into the failure message, so a wrong mapping names its species.
        EXPECT_EQ(TextosFormatados(t).Especie, texto) << especie;
    }
}

TEST(TextosDiversosTest, UnibancoSafraBostonIndusval)
{
    TcbTitulo t;
    TituloDiverso("409")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/654321-8", "1/00000001236/5", "9  ", "DM", "X1" }));
    // A 2-character agency is right-aligned in 4 places with blanks: "  12".
    t.Cedente.ContaBancaria.CodigoAgencia = "12";
    EXPECT_EQ(TextosFormatados(t).AgenciaCodigoCedente, "  12-5/654321-8");
    TituloDiverso("422")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "01234/07654321-8", "00000123-6", "09", "DM", "X1" }));
    TituloDiverso("479")(t);
    // Code 479 pads the number with blanks, not zeros, to 12 places before the digit.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/7654321", "           123-6", "9  ", "DM", "X1" }));
    TituloDiverso("653")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/007654321-8", "00000123", "009", "DM", "X1" }));
}

TEST(TextosDiversosTest, CitibankImprimeDezPosicoes)
{
    TcbTitulo t;
    TituloDiverso("745")(t);
    // Code 745 prints "CART" and "ESP" by default; only the two species below change the species
    // text.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/001234567", "0000000123-6", "CART", "ESP", "X1" }));
    t.EspecieDocumento = edDuplicataMercantil;
    EXPECT_EQ(TextosFormatados(t).Especie, "DM");
    t.EspecieDocumento = edDuplicataMercantialIndicacao;
    EXPECT_EQ(TextosFormatados(t).Especie, "DMI");
}

} // namespace
