/*
 * Shows a laid-out report one page at a time inside a scroll area. SetReport only stores the
 * report and drops the renderer; Generate builds a ReportRenderer, sizes the zoom and shows page
 * 1. PageWidget, the area's content, paints the current page through the renderer at zoom_, a
 * fixed margin in from its corner. ApplyZoom sizes that widget to the zoomed paper, and ShowPage
 * records the page, scrolls to the top and emits the page and status signals. Pages count from 1,
 * 0 meaning nothing is shown.
 */
#include "ReportViewer.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>

namespace kavri::report {

namespace {
// Space around the page, in screen pixels.
constexpr int kPageMargin = 30;
}  // namespace

// Reads the viewer's renderer, current page and zoom directly and keeps no state of its own.
class ReportViewer::PageWidget : public QWidget {
public:
    explicit PageWidget(ReportViewer& viewer) : viewer_(viewer) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const ReportRenderer* renderer = viewer_.renderer_.get();
        // Nothing but the background before Generate, after SetReport, or without a report.
        if (renderer == nullptr || viewer_.currentPage_ == 0) {
            return;
        }
        const QSizeF paper = renderer->PaperSize() * viewer_.zoom_;
        painter.fillRect(QRectF(QPointF(kPageMargin, kPageMargin), paper), Qt::white);
        painter.translate(kPageMargin, kPageMargin);
        // From here the renderer paints in report units; PaintPage counts pages from 0, hence the
        // minus one.
        painter.scale(viewer_.zoom_, viewer_.zoom_);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->PaintPage(painter, viewer_.currentPage_ - 1);
    }

private:
    ReportViewer& viewer_;
};

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent), page_(new PageWidget(*this)) {
    setWidget(page_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // With no page yet, the content is just the margins on each side.
    page_->resize(2 * kPageMargin, 2 * kPageMargin);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetReport(const Report* report) {
    report_ = report;
    // The old renderer holds a reference to the previous report, so it is dropped at once.
    renderer_.reset();
    ShowPage(0);
}

void ReportViewer::Generate() {
    // A missing report leaves no renderer, so ApplyZoom falls back and page 0 is shown.
    renderer_ = report_ != nullptr ? std::make_unique<ReportRenderer>(*report_) : nullptr;
    // Zoom is applied before ShowPage so the content already has the new page's size when it
    // repaints.
    ApplyZoom();
    ShowPage(renderer_ ? 1 : 0);
}

int ReportViewer::PageCount() const { return renderer_ ? renderer_->PageCount() : 0; }

void ReportViewer::FirstPage() { GotoPage(1); }
// From page 1 this asks for page 0, which GotoPage clamps back to 1.
void ReportViewer::PriorPage() { GotoPage(currentPage_ - 1); }
void ReportViewer::NextPage() { GotoPage(currentPage_ + 1); }
void ReportViewer::LastPage() { GotoPage(PageCount()); }

void ReportViewer::GotoPage(int page) {
    // With no pages the call does nothing and the current page stays as it is.
    if (PageCount() > 0) {
        ShowPage(std::clamp(page, 1, PageCount()));
    }
}

void ReportViewer::SetZoomToPageWidth() {
    zoomMode_ = ZoomMode::PageWidth;
    ApplyZoom();
}

void ReportViewer::SetZoomToWholePage() {
    zoomMode_ = ZoomMode::WholePage;
    ApplyZoom();
}

void ReportViewer::SetZoomPercent(int percent) {
    zoomMode_ = ZoomMode::Percent;
    // Kept at 1 or more so the zoom never reaches zero.
    percent_ = std::max(percent, 1);
    ApplyZoom();
}

QString ReportViewer::StatusText() const {
    return currentPage_ == 0 ? QString()
                             : QStringLiteral("Página %1 de %2").arg(currentPage_).arg(PageCount());
}

void ReportViewer::Print(QPrinter& printer) const {
    if (report_ != nullptr) {
        // Builds its own renderer, so the printout is a fresh layout, whatever Generate last
        // showed; without a report nothing is printed.
        PrintReport(*report_, printer);
    }
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Only the fit modes depend on the viewport's size.
    if (zoomMode_ != ZoomMode::Percent) {
        ApplyZoom();
    }
}

void ReportViewer::ApplyZoom() {
    // Falls back to the report's paper so a zoom can be set before Generate; with neither, there
    // is nothing to size.
    const QSizeF paper =
        renderer_ ? renderer_->PaperSize() : (report_ ? report_->page.PaperSize() : QSizeF());
    if (paper.isEmpty()) {
        return;
    }
    const QSize room = viewport()->size() - QSize(2 * kPageMargin, 2 * kPageMargin);
    // The max keeps the zoom positive when the viewport is smaller than the margins; a viewport
    // 860 wide around paper 800 units wide gives room 800 and zoom 1.0.
    const double widthFit = std::max(room.width(), 1) / paper.width();
    switch (zoomMode_) {
        case ZoomMode::PageWidth:
            zoom_ = widthFit;
            break;
        case ZoomMode::WholePage:
            // Whole page takes the smaller of the width and height fits, so both sides show.
            zoom_ = std::min(widthFit, std::max(room.height(), 1) / paper.height());
            break;
        case ZoomMode::Percent:
            // 100 % is the paper's real size on this screen.
            zoom_ = percent_ / 100.0 * logicalDpiX() / kUnitsPerInch;
            break;
    }
    // The content widget's size is what gives the scroll area its extent to scroll.
    page_->resize((paper * zoom_).toSize() + QSize(2 * kPageMargin, 2 * kPageMargin));
    page_->update();
}

void ReportViewer::ShowPage(int page) {
    const bool changed = page != currentPage_;
    currentPage_ = page;
    verticalScrollBar()->setValue(0);
    page_->update();
    // PageChanged only when the number changes, but the status always, since Generate may change
    // the page count while the page number stays 1.
    if (changed) {
        emit PageChanged(currentPage_);
    }
    emit StatusChanged(StatusText());
}

}  // namespace kavri::report
