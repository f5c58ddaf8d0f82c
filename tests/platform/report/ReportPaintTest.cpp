// Pages painted onto a plain image: bands at their places, items clipped
// to their band.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ReportRenderer.h"

namespace kavri::report {
namespace {

class OneRow : public ReportData {
public:
    int RowCount() const override { return 1; }
    QString Text(int, int) const override { return QStringLiteral("x"); }
};

// Report units are the image's pixels.
QImage Paint(const Report& report, int page) {
    QImage image(report.page.PaperSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportRenderer(report).PaintPage(painter, page);
    return image;
}

bool IsBlack(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 64; }

TEST(ReportPaintTest, LinesAndRectanglesSitInTheirBands) {
    const OneRow data;
    Report report;
    report.data = &data;
    report.pageHeader.height = 40;
    report.pageHeader.items = {LineItem{QLineF(0, 20, 718, 20), QPen(Qt::black, 3)}};
    report.detail.height = 30;
    RectItem box;
    box.rect = QRectF(100, 5, 200, 20);
    box.brush = Qt::black;
    report.detail.items = {box};
    report.pageFooter.height = 30;
    // Runs past the footer band: cut at its edge.
    report.pageFooter.items = {RectItem{QRectF(0, 10, 100, 200), QPen(Qt::black), Qt::black}};

    const QImage page = Paint(report, 0);
    const struct {
        int x, y;
        bool black;
    } points[] = {
        {38, 38 + 20, true},             // header line, left end
        {38 + 717, 38 + 20, true},       // header line, right end
        {38 + 400, 38 + 30, false},      // under the line
        {38 + 200, 38 + 40 + 15, true},  // inside the detail's box
        {38 + 50, 38 + 40 + 15, false},  // left of it
        {38 + 50, 1123 - 38 - 5, true},  // footer's box
        {38 + 50, 1123 - 30, false},     // below the footer band
    };
    for (const auto& p : points) {
        EXPECT_EQ(IsBlack(page, p.x, p.y), p.black) << p.x << "," << p.y;
    }
}

// A square logo in a 200 x 100 box: stretched over it, or kept square in
// its middle (x 50 to 150).
TEST(ReportPaintTest, ImagesStretchOrKeepTheirProportions) {
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const struct {
        bool stretch;
        int x;
        bool black;
    } cases[] = {
        {true, 10, true},   {true, 190, true},   {false, 10, false},
        {false, 100, true}, {false, 190, false},
    };
    for (const auto& c : cases) {
        Report report;
        report.pageHeader.height = 100;
        report.pageHeader.items = {ImageItem{QRectF(0, 0, 200, 100), logo, c.stretch}};
        EXPECT_EQ(IsBlack(Paint(report, 0), 38 + c.x, 38 + 50), c.black)
            << "stretch " << c.stretch << " x " << c.x;
    }
}

TEST(ReportPaintTest, PagesOutsideTheReportPaintNothing) {
    const OneRow data;
    Report report;
    report.data = &data;
    report.detail.height = 30;
    report.detail.items = {RectItem{QRectF(0, 0, 718, 30), QPen(Qt::black), Qt::black}};

    EXPECT_EQ(ReportRenderer(report).PageCount(), 1);
    EXPECT_TRUE(IsBlack(Paint(report, 0), 400, 50));
    EXPECT_FALSE(IsBlack(Paint(report, 1), 400, 50));
}

}  // namespace
}  // namespace kavri::report
