/*
 * Checks the Interleaved 2 of 5 element string that TcbCobCodBar::GerarBarrasI25 produces and the
 * bitmap that Imagem draws from it. Fixed patterns cover empty, odd-length and invalid input. A
 * parametrized suite compares the output against zint: PadraoZint turns zint's symbol bits back
 * into the same narrow/wide string. The image tests map each element to 1 or 3 pixel columns,
 * black at even positions.
 */
#include "cbBitmap.h"
#include "cbCobranca.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <memory>

namespace {

// Builds a code holder with only Codigo set, so the pattern depends on the digits alone.
std::string Barras(const std::string& codigo)
{
    TcbCobCodBar c;
    c.Codigo = codigo;
    return c.GerarBarrasI25();
}

TEST(BarrasI25Test, PadroesConhecidos)
{
    // Each character is one element, "0" narrow and "1" wide. Elements alternate bar and space
    // starting with a bar, which the image test below relies on.
    EXPECT_EQ(Barras("12"), "00001001000011100");
    EXPECT_EQ(Barras("1"), "00000100101001100");
    // With no digits only the start and stop groups remain: 4 + 3 = 7 elements.
    EXPECT_EQ(Barras(""), "0000100");
    // Any non-digit, including a leading space, turns the whole result into the text "Erro"
    // instead of throwing.
    EXPECT_EQ(Barras("12A"), "Erro");
    EXPECT_EQ(Barras(" 12"), "Erro");
}

// The element widths of zint's Interleaved 2 of 5 ("0" for a run of one module, "1" for three).
std::string PadraoZint(const std::string& digitos)
{
    // The unique_ptr with ZBarcode_Delete as its deleter frees the symbol on every return path,
    // the error path included.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> simbolo(ZBarcode_Create(), ZBarcode_Delete);
    simbolo->symbology = BARCODE_C25INTER;
    const int erro = ZBarcode_Encode(
        simbolo.get(), reinterpret_cast<const unsigned char*>(digitos.data()), static_cast<int>(digitos.size()));
    // Results below ZINT_ERROR still give a symbol. Errors return zint's text, which can never
    // equal a pattern, so the comparison fails and shows the message.
    if (erro >= ZINT_ERROR)
        return "zint: " + std::string(simbolo->errtxt);
    // Reads module x of the first row from byte x/8, bit x%8, counting from the lowest bit; 1 is a
    // bar.
    auto modulo = [&](int x) { return (simbolo->encoded_data[0][x >> 3] >> (x & 7)) & 1; };
    std::string padrao;
    for (int x = 0; x < simbolo->width;) {
        int fim = x;
        // Extends the run while the modules keep the colour of the one at x.
        while (fim < simbolo->width && modulo(fim) == modulo(x))
            ++fim;
        const int largura = fim - x;
        // Widths other than 1 or 3 become '?', so a different width ratio shows up as a mismatch
        // instead of being hidden.
        padrao += largura == 1 ? '0' : largura == 3 ? '1' : '?';
        x = fim;
    }
    return padrao;
}

class BarrasI25ZintTest : public testing::TestWithParam<std::string> { };

TEST_P(BarrasI25ZintTest, ConfereComOCodificadorDeReferencia)
{
    // Both sides are element strings, so any difference in the start, the digit pairs or the stop
    // shows in the failure output.
    EXPECT_EQ(Barras(GetParam()), PadraoZint(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Codigos, BarrasI25ZintTest,
    testing::Values("12", "1234567890", "123", "00", "99", "23791100700000123450000000000000000000000000",
        "34196100700000123450090000012341234567897000"));

TEST(BarrasI25Test, CodigoDe44DigitosTem227Elementos)
{
    // 4 start elements + 22 digit pairs of 10 elements + 3 stop elements = 227.
    EXPECT_EQ(Barras(std::string(44, '7')).size(), 227u);
}

TEST(ImagemCodigoBarrasTest, BarrasPretasEspacosBrancosLargoTresPixels)
{
    TcbCobCodBar c;
    c.Codigo = "23791100700000123450000000000000000000000000";
    const auto imagem = c.Imagem();
    // 405 follows from narrow = 1 px and wide = 3 px. Each digit pair has 4 wide and 6 narrow
    // elements (18 px), 22 pairs give 396, and start (4) plus stop (3+1+1) add 9.
    ASSERT_EQ(imagem->Largura(), 405);
    ASSERT_EQ(imagem->Altura(), 50);
    const std::string padrao = c.GerarBarrasI25();
    int x = 0;
    for (std::size_t i = 0; i < padrao.size(); ++i) {
        const int largura = padrao[i] == '1' ? 3 : 1;
        for (int k = 0; k < largura; ++k, ++x) {
            // Only rows 0 and 49, the first and last of the 50-pixel height, are checked;
            // even-indexed elements must be black.
            EXPECT_EQ(imagem->Preto(x, 0), i % 2 == 0) << x;
            EXPECT_EQ(imagem->Preto(x, 49), i % 2 == 0) << x;
        }
    }
    // The widths must add up to exactly the image width, so no column is left over.
    EXPECT_EQ(x, 405);
}

TEST(ImagemCodigoBarrasTest, CodigoInvalidoDaImagemVaziaComErro)
{
    TcbCobCodBar c;
    c.Codigo = "12A";
    const auto imagem = c.Imagem();
    // An invalid code gives an empty image whose Texto carries "Erro".
    EXPECT_EQ(imagem->Largura(), 0);
    EXPECT_EQ(imagem->Texto, "Erro");
}

} // namespace
