#include "BandSize.h"

#include <QImage>
#include <QTextLayout>
#include <limits>

namespace kavri::report {

namespace {

// A device at the report's own resolution, so metrics come in report units.
const QPaintDevice& UnitDevice() {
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
    if (out.pointSizeF() > 0) out.setPointSizeF(out.pointSizeF() * kUnitsPerInch / deviceDpiY);
    return out;
}

QString TextOf(const Report& report, const TextItem& item, int row) {
    return item.column >= 0 && row >= 0 && report.data != nullptr ? report.data->Text(row, item.column) : item.text;
}

BandSize SizeOf(const Report& report, BandKind kind, int row) {
    const Band& band = report.BandOf(kind);
    BandSize size;
    size.height = band.height;
    size.shiftFrom = std::numeric_limits<double>::max();
    for (const ReportItem& any : band.items) {
        const auto* item = std::get_if<TextItem>(&any);
        if (item == nullptr || !item->autoHeight) continue;
        const std::vector<MemoLine> lines = MemoLines(*item, TextOf(report, *item, row));
        const double needed = lines.empty() ? 0 : lines.back().top + lines.back().height;
        const double grow = std::max(0.0, needed - item->rect.height());
        size.shiftFrom = std::min(size.shiftFrom, item->rect.bottom());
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
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<MemoLine> lines;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(item.rect.width());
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
