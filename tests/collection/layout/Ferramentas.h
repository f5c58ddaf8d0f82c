#pragma once
// The Debian tools that read back what the slips wrote: text and bar codes of a PDF.

#include <QString>
#include <QStringList>

// Text of every page (pdftotext with layout kept).
QString TextoDoPDF(const QString& AArquivo);
// Pages of the PDF (pdfinfo).
int PaginasDoPDF(const QString& AArquivo);
// Interleaved 2 of 5 symbols that zbarimg reads from the first page rendered at 300 dpi.
QStringList CodigosDoPDF(const QString& AArquivo);
