#include "ReportLayout.h"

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

    void Place(BandKind kind, int row = -1) {
        const Band& band = report_.BandOf(kind);
        if (!band.Prints()) {
            return;
        }
        if (y_ + band.height > footerTop_ && pageHasContent_) {
            StartPage();
        }
        pages_.back().bands.push_back({kind, y_, row});
        y_ += band.height;
        pageHasContent_ = true;
    }

    std::vector<PageLayout> Finish() {
        const double footerTop = footerTop_;
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const bool last = i + 1 == pages_.size();
            if (report_.pageFooter.Prints() && (!last || report_.pageFooterOnLastPage)) {
                pages_[i].bands.push_back({BandKind::PageFooter, footerTop, -1});
            }
        }
        return std::move(pages_);
    }

private:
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
        pages_.back().bands.push_back({kind, y_, -1});
        y_ += report_.BandOf(kind).height;
    }

    const Report& report_;
    const double top_;
    const double footerTop_;
    std::vector<PageLayout> pages_;
    double y_ = 0;
    bool pageHasContent_ = false;
};

}  // namespace

std::vector<PageLayout> LayOut(const Report& report) {
    Paginator paginator(report);
    const int rows = report.data != nullptr ? report.data->RowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        paginator.Place(BandKind::Detail, row);
    }
    paginator.Place(BandKind::Summary);
    return paginator.Finish();
}

}  // namespace kavri::report
