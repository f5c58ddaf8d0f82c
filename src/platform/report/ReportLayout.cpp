#include "ReportLayout.h"

#include <algorithm>

#include "BandSize.h"

namespace kavri::report {

namespace {

class Paginator {
public:
    explicit Paginator(const Report& report)
        : report_(report),
          top_(report.page.margins.top()),
          footerTop_(report.page.PaperSize().height() - report.page.margins.bottom() -
                     (report.pageFooter.Prints() ? report.pageFooter.height : 0)) {
        StartPage();
    }

    // `keepWith`: the height of what must follow on the same page (a group
    // header's first record), when the page has room for both at all.
    void Place(const BandPrint& print, double keepWith = 0) {
        if (!report_.BandOf(print.kind, print.group).Prints()) {
            return;
        }
        const BandSize size = SizeOf(report_, print);
        const double pageBody = footerTop_ - BodyTop();
        const double needed = size.height + keepWith <= pageBody ? size.height + keepWith : size.height;
        if (y_ + needed > footerTop_ && pageHasContent_ && size.height <= pageBody) {
            StartPage();
        }
        double offset = 0;
        while (true) {
            double slice = Slice(size, offset, footerTop_ - y_);
            if (slice <= 0 && !pageHasContent_) {
                // Not even a line fits on an empty page: print it anyway, overflowing.
                const auto next = std::upper_bound(size.breaks.begin(), size.breaks.end(), offset);
                slice = (next != size.breaks.end() ? *next : size.height) - offset;
            }
            if (slice > 0) {
                pages_.back().bands.push_back({print, y_, offset, slice});
                y_ += slice;
                pageHasContent_ = true;
                offset += slice;
            }
            if (offset >= size.height) {
                break;
            }
            StartPage();
        }
    }

    std::vector<PageLayout> Finish() {
        const double footerTop = footerTop_;
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const bool last = i + 1 == pages_.size();
            if (report_.pageFooter.Prints() && (!last || report_.pageFooterOnLastPage)) {
                pages_[i].bands.push_back({{BandKind::PageFooter}, footerTop, 0, report_.pageFooter.height});
            }
        }
        return std::move(pages_);
    }

private:
    // How much of a band from `offset` goes in `room`: all that fits,
    // broken between two lines of its memo; 0 when no line fits.
    static double Slice(const BandSize& size, double offset, double room) {
        const double rest = size.height - offset;
        if (rest <= room) {
            return rest;
        }
        double end = offset + std::max(0.0, room);
        // Break before the first memo line that does not end above `end`.
        for (std::size_t i = 0; i < size.breaks.size(); ++i) {
            const double bottom = i + 1 < size.breaks.size() ? size.breaks[i + 1] : size.height;
            if (bottom > end) {
                end = std::min(end, size.breaks[i]);
                break;
            }
        }
        return std::max(0.0, end - offset);
    }

    // Where the records start on a page after the first.
    double BodyTop() const {
        double top = top_;
        if (report_.pageHeader.Prints()) top += report_.pageHeader.height;
        if (report_.columnHeader.Prints()) top += report_.columnHeader.height;
        return top;
    }

    void StartPage() {
        const bool first = pages_.empty();
        pages_.emplace_back();
        y_ = top_;
        pageHasContent_ = false;
        if (report_.pageHeader.Prints() && (!first || report_.pageHeaderOnFirstPage)) {
            PlaceFixed(BandKind::PageHeader);
        }
        if (first && report_.title.Prints()) {
            PlaceFixed(BandKind::Title);
        }
        if (report_.columnHeader.Prints()) {
            PlaceFixed(BandKind::ColumnHeader);
        }
    }

    // Bands that open a page print there even when taller than it.
    void PlaceFixed(BandKind kind) {
        const double height = report_.BandOf(kind).height;
        pages_.back().bands.push_back({{kind}, y_, 0, height});
        y_ += height;
    }

    const Report& report_;
    const double top_;
    const double footerTop_;
    std::vector<PageLayout> pages_;
    double y_ = 0;
    bool pageHasContent_ = false;
};

}  // namespace

// The outermost group whose key changes from the record before `row`.
int FirstChangedGroup(const Report& report, int row) {
    const int groups = static_cast<int>(report.groups.size());
    if (row == 0) return 0;
    for (int g = 0; g < groups; ++g) {
        const int key = report.groups[static_cast<std::size_t>(g)].keyColumn;
        if (report.data->Text(row, key) != report.data->Text(row - 1, key)) return g;
    }
    return groups;
}

std::vector<PageLayout> LayOut(const Report& report) {
    Paginator paginator(report);
    const int rows = report.data != nullptr ? report.data->RowCount() : 0;
    const int groups = static_cast<int>(report.groups.size());
    std::vector<int> groupStart(report.groups.size(), 0);
    const auto closeGroups = [&](int from, int lastRow) {
        for (int g = groups - 1; g >= from; --g) {
            paginator.Place({BandKind::GroupFooter, g, lastRow, groupStart[static_cast<std::size_t>(g)]});
        }
    };
    for (int row = 0; row < rows; ++row) {
        const int changed = FirstChangedGroup(report, row);
        if (row > 0) closeGroups(changed, row - 1);
        // A header never ends a page without its first record under it.
        const BandPrint detail{BandKind::Detail, -1, row, row};
        double below = report.detail.Prints() ? SizeOf(report, detail).height : 0;
        std::vector<double> keepWith(report.groups.size(), 0);
        for (int g = groups - 1; g >= changed; --g) {
            keepWith[static_cast<std::size_t>(g)] = below;
            const BandPrint header{BandKind::GroupHeader, g, row, row};
            if (report.BandOf(BandKind::GroupHeader, g).Prints()) below += SizeOf(report, header).height;
        }
        for (int g = changed; g < groups; ++g) {
            groupStart[static_cast<std::size_t>(g)] = row;
            paginator.Place({BandKind::GroupHeader, g, row, row}, keepWith[static_cast<std::size_t>(g)]);
        }
        paginator.Place(detail);
    }
    if (rows > 0) closeGroups(0, rows - 1);
    paginator.Place({BandKind::Summary, -1, rows - 1, 0});
    return paginator.Finish();
}

}  // namespace kavri::report
