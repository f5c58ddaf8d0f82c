// The on-screen viewer, shown offscreen: paging, zoom and printing.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "PdfReader.h"
#include "ReportViewer.h"
#include "SampleReport.h"

namespace kavri::report {
namespace {

using test::CreditorData;
using test::CreditorListing;

// data_ is declared before report_, so CreditorListing receives a built CreditorData; the viewer
// gets its report only after both exist.
class ReportViewerTest : public testing::Test {
protected:
    ReportViewerTest() : data_(120), report_(CreditorListing(data_)) {
        // A fixed size makes the viewport, and so the zoom results, repeatable between runs.
        viewer_.resize(900, 700);
        viewer_.SetReport(&report_);
        viewer_.show();
        // Pages exist only after Generate; before it the viewer reports none.
        viewer_.Generate();
    }

    // Pixels of the page that are not white or the background.
    int InkedPixels() {
        const QImage image = viewer_.widget()->grab().toImage();
        const QRgb background = viewer_.widget()->palette().window().color().rgb();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A pixel counts only if it differs from the background and is darker than
                // mid-grey, so a blank white page scores 0.
                inked += pixel != background && qGray(pixel) < 128 ? 1 : 0;
            }
        }
        return inked;
    }

    CreditorData data_;
    Report report_;
    ReportViewer viewer_;
};

TEST_F(ReportViewerTest, ShowsTheGeneratedPages) {
    EXPECT_EQ(viewer_.PageCount(), 3);
    EXPECT_EQ(viewer_.CurrentPage(), 1);
    EXPECT_EQ(viewer_.StatusText(), QStringLiteral("Página 1 de 3"));
    EXPECT_GT(InkedPixels(), 0);
}

TEST_F(ReportViewerTest, PagingStaysWithinTheReport) {
    std::vector<int> pagesShown;
    QString status;
    QObject::connect(&viewer_, &ReportViewer::PageChanged,
                     [&](int page) { pagesShown.push_back(page); });
    QObject::connect(&viewer_, &ReportViewer::StatusChanged,
                     [&](const QString& text) { status = text; });
    const struct {
        const char* what;
        void (*move)(ReportViewer&);
        int page;
    } steps[] = {
        {"prior on the first", [](ReportViewer& v) { v.PriorPage(); }, 1},
        {"next", [](ReportViewer& v) { v.NextPage(); }, 2},
        {"last", [](ReportViewer& v) { v.LastPage(); }, 3},
        {"next on the last", [](ReportViewer& v) { v.NextPage(); }, 3},
        {"beyond the last", [](ReportViewer& v) { v.GotoPage(99); }, 3},
        {"first", [](ReportViewer& v) { v.FirstPage(); }, 1},
        {"to two", [](ReportViewer& v) { v.GotoPage(2); }, 2},
        {"below the first", [](ReportViewer& v) { v.GotoPage(0); }, 1},
    };
    std::vector<int> expectedShown;
    int current = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // PageChanged is expected only when the page really moves. StatusChanged must fire on
        // every step, even a blocked move, because status is cleared before each one.
        if (step.page != current) {
            expectedShown.push_back(step.page);
        }
        current = step.page;
        status.clear();
        step.move(viewer_);
        EXPECT_EQ(viewer_.CurrentPage(), step.page);
        EXPECT_EQ(pagesShown, expectedShown);
        EXPECT_EQ(status, QStringLiteral("Página %1 de 3").arg(step.page));
    }
}

TEST_F(ReportViewerTest, ZoomFitsThePageOrScalesIt) {
    // The fitted page is expected to leave 60 pixels of the viewport free in each direction.
    const QSize room = viewer_.viewport()->size() - QSize(60, 60);

    viewer_.SetZoomToPageWidth();
    // 794 is the A4 width in report units, so the scaled width should equal the free room to
    // within a pixel.
    EXPECT_NEAR(viewer_.ZoomFactor() * 794, room.width(), 1);
    // Fitting the width leaves the page taller than the view, so it must scroll.
    EXPECT_GT(viewer_.verticalScrollBar()->maximum(), 0);

    viewer_.SetZoomToWholePage();
    EXPECT_NEAR(viewer_.ZoomFactor() * 1123, room.height(), 1);
    EXPECT_EQ(viewer_.verticalScrollBar()->maximum(), 0);

    viewer_.SetZoomPercent(50);
    // Percent zoom is scaled by the screen's logical DPI over 96, so 50% on a 96 dpi screen is a
    // factor of 0.5.
    EXPECT_DOUBLE_EQ(viewer_.ZoomFactor(), 0.5 * viewer_.logicalDpiX() / 96.0);
    EXPECT_EQ(viewer_.GetZoomMode(), ReportViewer::ZoomMode::Percent);
    EXPECT_GT(InkedPixels(), 0);
}

TEST_F(ReportViewerTest, PrintsEveryPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    viewer_.Print(printer);

    EXPECT_EQ(test::PdfPageCount(path), 3);
    EXPECT_TRUE(test::PdfPageText(path, 3).contains(QStringLiteral("Página 3 de 3")));
}

// Before Generate there are no pages and the current page is 0, and paging does nothing. Five rows
// then fit on one page.
TEST(ReportViewerEmptyTest, NothingToShowBeforeGenerate) {
    const CreditorData data(5);
    const Report report = CreditorListing(data);
    ReportViewer viewer;
    viewer.SetReport(&report);
    viewer.show();
    EXPECT_EQ(viewer.PageCount(), 0);
    EXPECT_EQ(viewer.CurrentPage(), 0);
    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 0);
    viewer.Generate();
    EXPECT_EQ(viewer.PageCount(), 1);
}

}  // namespace
}  // namespace kavri::report
