#pragma once
// Interleaved 2 of 5 bars as filled rectangles: wide elements three times the
// narrow ones, stretched to the box, bars and spaces alternating from a bar.
// On a coarse raster each narrow element is one whole pixel instead.

#include <QRectF>
#include <QString>

class QPainter;

void DesenharBarrasI25(QPainter& APainter, const QRectF& AArea, const QString& AElementos);
