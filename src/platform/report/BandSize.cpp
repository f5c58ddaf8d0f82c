/*
 * Measures how a band prints for one record. TextOf gets an item's text, either from the data or
 * as a running total. MemoLines wraps that text at a fixed 96-dpi resolution. SizeOf grows the
 * band by the largest amount any auto-height item overflows its rectangle and keeps that item's
 * line tops as page breaks. Shifted then moves the items lying below the grown memos.
 */
#include "BandSize.h"

#include <QImage>
#include <QLocale>
#include <QTextLayout>
#include <limits>

namespace kavri::report {

namespace {

// A device at the report's own resolution, so metrics come in report units.
const QPaintDevice& UnitDevice() {
    // Built once. 96 / 0.0254 rounds to 3780 dots per metre, so layout metrics come out in report
    // units.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kUnitsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace

QFont FontInUnits(const QFont& font, double deviceDpiY) {
    QFont out = font;
    // Scales the point size so text keeps its printed size, e.g. 10 pt for a 300-dpi device
    // becomes 3.2 pt. A font without a point size is left unchanged.
    if (out.pointSizeF() > 0) out.setPointSizeF(out.pointSizeF() * kUnitsPerInch / deviceDpiY);
    return out;
}

QString TotalText(db::Money total) {
    const std::int64_t cents = total.Cents();
    // The sign is prepended separately, so -5 cents prints "-0,05" even though the whole part, 0,
    // carries no sign.
    const std::int64_t whole = cents < 0 ? -cents : cents;
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString(), brasil.toString(static_cast<qlonglong>(whole / 100)))
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

QString TextOf(const Report& report, const TextItem& item, const BandPrint& print) {
    // Without a column or data the literal text prints, and so does a non-total item when `row` is
    // -1.
    if (item.column < 0 || report.data == nullptr) return item.text;
    if (!item.total) return print.row >= 0 ? report.data->Text(print.row, item.column) : item.text;
    db::Money sum;
    // Sums rows firstRow through row inclusive, skipping records with no amount; with `row` -1 the
    // loop never runs.
    for (int row = print.firstRow; row <= print.row; ++row) {
        if (const auto amount = report.data->Amount(row, item.column)) sum += *amount;
    }
    return TotalText(sum);
}

BandSize SizeOf(const Report& report, const BandPrint& print) {
    const Band& band = report.BandOf(print.kind, print.group);
    BandSize size;
    size.height = band.height;
    // Starts at the maximum so any memo lowers it; with no memo, Shifted moves nothing.
    size.shiftFrom = std::numeric_limits<double>::max();
    for (const ReportItem& any : band.items) {
        const auto* item = std::get_if<TextItem>(&any);
        if (item == nullptr || !item->autoHeight) continue;
        const std::vector<MemoLine> lines = MemoLines(*item, TextOf(report, *item, print));
        // The needed height is the bottom of the last line, or 0 for text with no lines.
        const double needed = lines.empty() ? 0 : lines.back().top + lines.back().height;
        const double grow = std::max(0.0, needed - item->rect.height());
        // The smallest memo bottom wins, so items at or below the highest-ending memo move.
        size.shiftFrom = std::min(size.shiftFrom, item->rect.bottom());
        // With >=, a later memo of equal growth takes over the breaks.
        if (grow >= size.shift) {
            size.shift = grow;
            size.breaks.clear();
            for (const MemoLine& line : lines) size.breaks.push_back(item->rect.top() + line.top);
        }
    }
    size.height += size.shift;
    return size;
}

std::vector<MemoLine> MemoLines(const TextItem& item, const QString& text) {
    QTextLayout layout(text, item.font, &UnitDevice());
    QTextOption option;
    // Breaks inside a word only when the word is longer than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<MemoLine> lines;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(item.rect.width());
        // Each line's top is the sum of the heights before it, and its text is trimmed.
        lines.push_back({text.mid(line.textStart(), line.textLength()).trimmed(), y, line.height()});
        y += line.height();
    }
    layout.endLayout();
    return lines;
}

QRectF Shifted(const QRectF& rect, const BandSize& size) {
    return rect.top() >= size.shiftFrom ? rect.translated(0, size.shift) : rect;
}

}  // namespace kavri::report
