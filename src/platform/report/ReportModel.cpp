/*
 * Converts a page setup into report units and returns a report's band by kind.
 */
#include "ReportModel.h"

#include <cmath>

namespace kavri::report {

QSizeF PageSetup::PaperSize() const {
    // Whole units, as the layouts are drawn: A4 is 794 x 1123.
    constexpr double kMillimetresPerInch = 25.4;
    // A4 is 210 x 297 mm, which gives 210 / 25.4 * 96 = 793.7 → 794 and 1122.5 → 1123.
    const QSizeF millimetres = QPageSize(size).size(QPageSize::Millimeter);
    const QSizeF portrait(std::round(millimetres.width() / kMillimetresPerInch * kUnitsPerInch),
                          std::round(millimetres.height() / kMillimetresPerInch * kUnitsPerInch));
    // Landscape swaps the width and height.
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

double PageSetup::BandWidth() const {
    return PaperSize().width() - margins.left() - margins.right();
}

// By default a record has no amount, so totals add nothing for it.
std::optional<db::Money> ReportData::Amount(int, int) const {
    return std::nullopt;
}

const Band& Report::BandOf(BandKind kind, int group) const {
    switch (kind) {
        case BandKind::GroupHeader:
            // at() throws std::out_of_range for an index outside `groups`, including the default
            // -1.
            return groups.at(static_cast<std::size_t>(group)).header;
        case BandKind::GroupFooter:
            return groups.at(static_cast<std::size_t>(group)).footer;
        case BandKind::PageHeader:
            return pageHeader;
        case BandKind::Title:
            return title;
        case BandKind::ColumnHeader:
            return columnHeader;
        case BandKind::Detail:
            return detail;
        case BandKind::Summary:
            return summary;
        // Falls through to the return after the switch, as does any value outside the enumerators.
        case BandKind::PageFooter:
            break;
    }
    return pageFooter;
}

}  // namespace kavri::report
