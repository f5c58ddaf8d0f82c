#pragma once
// Draws filled layouts: on a painter in units of 1/96 inch, or page by page on
// a printer or PDF writer with the layouts' page setup. Every text is drawn
// inside its box: a text that would not fit is drawn in smaller type, down to
// a size still read with ease; several-line boxes wrap their lines; what
// does not fit even so is cut at the box's edge.

#include "cbPaginasBoleto.h"

#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

// The family the layouts ask for first, metric-compatible with Arial, which stands in when it is missing.
inline constexpr const char* kFonteBoleto = "Liberation Sans";

// A text box as drawn on its page: where it lies (units from the top-left
// corner inside the margins) and the text, its lines separated by '\n'.
struct TTextoDesenhado {
    const TCaixaBoleto* Caixa;
    QRect Area;
    QString Texto;
};

// The texts a page shows, in drawing order.
std::vector<TTextoDesenhado> TextosDaPagina(const TPaginaBoleto& APagina);

// The painter's origin is the top-left corner inside the page margins, one unit per 1/96 inch.
void DesenharPagina(QPainter& APainter, const TPaginaBoleto& APagina);

// A4 portrait, margins 5 mm at the top and 10 mm left and right, none at the bottom.
void ConfigurarPagina(QPagedPaintDevice& ADispositivo);

// Draws every page; the device must already be set up (ConfigurarPagina).
void DesenharBoleto(const TBoletoForm& ABoleto, QPagedPaintDevice& ADispositivo);
