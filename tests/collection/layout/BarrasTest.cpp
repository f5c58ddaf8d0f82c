/*
 * Checks the vector drawing of Interleaved 2 of 5 bars against the code's own bitmap, and checks
 * that text which is not a valid bar pattern draws nothing.
 */
#include "TitulosExemplo.h"
#include "cbBarrasI25.h"
#include "cbBitmap.h"

#include <QImage>
#include <QPainter>

namespace {

// Drawn one unit per narrow element, the vector bars match the code's own bitmap pixel for pixel.
TEST_F(TesteBoleto, BarrasVetoriaisReproduzemABitmapDoCodigo)
{
    auto t = TituloExemplo("237");
    const auto codigo = t.CodigoBarra();
    const auto bitmap = codigo->Imagem();
    // 405 is the expected bitmap width for this title's code; the pixel comparison below depends
    // on the drawing rectangle being exactly that wide.
    ASSERT_EQ(bitmap->Largura(), 405);

    QImage imagem(bitmap->Largura(), bitmap->Altura(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter painter(&imagem);
        // The rectangle has the bitmap's own size, so each narrow element covers one pixel and the
        // two images can be compared pixel for pixel.
        DesenharBarrasI25(painter, QRectF(0, 0, bitmap->Largura(), bitmap->Altura()),
                          QString::fromStdString(codigo->GerarBarrasI25()));
    }
    // Only the top, middle and bottom rows are compared; every pixel in them must be black exactly
    // where the bitmap reports black.
    for (int y : {0, bitmap->Altura() / 2, bitmap->Altura() - 1})
        for (int x = 0; x < bitmap->Largura(); ++x)
            ASSERT_EQ(imagem.pixel(x, y) == qRgb(0, 0, 0), bitmap->Preto(x, y)) << x << "," << y;
}

TEST(Barras, CodigoInvalidoNaoDesenhaBarras)
{
    QImage imagem(100, 50, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter painter(&imagem);
        DesenharBarrasI25(painter, QRectF(0, 0, 100, 50), "Erro");
    }
    int pretasNaBase = 0;
    // Row 45 lies near the bottom of the 50-pixel image; no black pixel there means no bars were
    // drawn for "Erro".
    for (int x = 0; x < 100; ++x)
        pretasNaBase += imagem.pixel(x, 45) == qRgb(0, 0, 0);
    EXPECT_EQ(pretasNaBase, 0);
}

} // namespace
