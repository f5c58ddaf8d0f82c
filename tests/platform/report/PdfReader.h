#pragma once
// A PDF file as poppler's pdfinfo and pdftotext read it.

#include <QString>
#include <vector>

namespace kavri::test {

int PdfPageCount(const QString& path);
// pdfinfo's "Page size", e.g. "595.28 x 841.89 pts (A4)".
QString PdfPageSize(const QString& path);
// The text of one page (from 1), laid out as printed.
QString PdfPageText(const QString& path, int page);

// A word of a page with its box in points from the page's top-left.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};
std::vector<PdfWord> PdfPageWords(const QString& path, int page);

}  // namespace kavri::test
