#pragma once
// How tall a band prints for one record once its memos have grown.

#include <vector>

#include "ReportModel.h"

namespace kavri::report {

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

BandSize SizeOf(const Report& report, BandKind kind, int row);

// The text an item prints on a record, before the page placeholders.
QString TextOf(const Report& report, const TextItem& item, int row);

// An item's font in report units (points as at 96 dots per inch).
QFont FontInUnits(const QFont& font, double deviceDpiY);

// Where an item under a grown memo prints.
QRectF Shifted(const QRectF& rect, const BandSize& size);

}  // namespace kavri::report
