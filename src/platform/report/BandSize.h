#pragma once
// How tall a band prints for one record once its memos have grown.

#include <vector>

#include "ReportModel.h"

namespace kavri::report {

// One printing of a band: the band, the record its data texts show (-1
// for none) and the first of the records its totals sum, up to `row`.
struct BandPrint {
    BandKind kind;
    int group = -1;
    int row = -1;
    int firstRow = 0;
};

struct BandSize {
    double height = 0;
    // Items at or below `shiftFrom` (band units) move down by `shift`.
    double shift = 0;
    double shiftFrom = 0;
    // Tops of the tallest memo's lines, in band units: a band split across
    // pages breaks between them.
    std::vector<double> breaks;
};

// A memo's text broken into lines as it prints, laid out once in report
// units so every device breaks it alike.
struct MemoLine {
    QString text;
    double top = 0;  // from the item's top
    double height = 0;
};
std::vector<MemoLine> MemoLines(const TextItem& item, const QString& text);

BandSize SizeOf(const Report& report, const BandPrint& print);

// The text an item prints, before the page placeholders.
QString TextOf(const Report& report, const TextItem& item, const BandPrint& print);

// A total as it prints: "1.234,50", "-0,05".
QString TotalText(db::Money total);

// An item's font in report units (points as at 96 dots per inch).
QFont FontInUnits(const QFont& font, double deviceDpiY);

// Where an item under a grown memo prints.
QRectF Shifted(const QRectF& rect, const BandSize& size);

}  // namespace kavri::report
