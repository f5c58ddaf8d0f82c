#pragma once
// The Debian tools that read back what the slips wrote: text and bar codes of a PDF.

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// Text of every page (pdftotext with layout kept).
QString TextoDoPDF(const QString& AArquivo);
// Pages of the PDF (pdfinfo).
int PaginasDoPDF(const QString& AArquivo);
// Interleaved 2 of 5 symbols that zbarimg reads from the first page rendered at 300 dpi.
QStringList CodigosDoPDF(const QString& AArquivo);

// A word as pdftotext places it: its page (from 0) and its box in points from the page's top-left corner.
struct TPalavraPDF {
    int Pagina;
    QRectF Caixa;
    QString Texto;
};
std::vector<TPalavraPDF> PalavrasDoPDF(const QString& AArquivo);

// Interleaved 2 of 5 symbols that zbarimg reads from a picture.
QStringList CodigosDaImagem(const QImage& AImagem);
