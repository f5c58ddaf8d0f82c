#pragma once
// Draws filled layouts: on a painter in units of 1/96 inch, or page by page on
// a printer or PDF writer with the layouts' page setup.

#include "cbPaginasBoleto.h"

class QPainter;
class QPagedPaintDevice;

// The painter's origin is the top-left corner inside the page margins, one unit per 1/96 inch.
void DesenharPagina(QPainter& APainter, const TPaginaBoleto& APagina);

// A4 portrait, margins 5 mm at the top and 10 mm left and right, none at the bottom.
void ConfigurarPagina(QPagedPaintDevice& ADispositivo);

// Draws every page; the device must already be set up (ConfigurarPagina).
void DesenharBoleto(const TBoletoForm& ABoleto, QPagedPaintDevice& ADispositivo);
