#include "cbBarrasI25.h"

#include <QPainter>

void DesenharBarrasI25(QPainter& APainter, const QRectF& AArea, const QString& AElementos)
{
    if (AElementos.isEmpty())
        return;
    if (AElementos == QLatin1String("Erro")) {
        APainter.drawText(AArea, Qt::AlignLeft | Qt::AlignTop, AElementos);
        return;
    }
    int modulos = 0;
    for (const QChar e : AElementos)
        modulos += e == '1' ? 3 : 1;
    double estreita = AArea.width() / modulos;
    // On a raster of fewer than two pixels per narrow bar, a fraction of a pixel would make bars of one
    // width come out one and two pixels wide, which readers refuse: there each bar keeps whole pixels.
    const double escala = APainter.deviceTransform().m11();
    if (const double pixels = estreita * escala; pixels >= 1 && pixels < 2)
        estreita = 1 / escala;
    const bool suavizar = APainter.testRenderHint(QPainter::Antialiasing);
    APainter.setRenderHint(QPainter::Antialiasing, false);
    double x = AArea.left();
    for (qsizetype i = 0; i < AElementos.size(); ++i) {
        const double largura = (AElementos[i] == '1' ? 3 : 1) * estreita;
        if (i % 2 == 0)
            APainter.fillRect(QRectF(x, AArea.top(), largura, AArea.height()), Qt::black);
        x += largura;
    }
    APainter.setRenderHint(QPainter::Antialiasing, suavizar);
}
