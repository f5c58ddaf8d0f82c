// Reports printed to PDF, through QPdfWriter and through a QPrinter, read
// back with poppler.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

#include "PdfReader.h"
#include "ReportRenderer.h"
#include "SampleReport.h"

namespace kavri::report {
namespace {

using test::CreditorData;
using test::CreditorListing;
using test::PdfPageCount;
using test::PdfPageText;

// The name becomes the test-name suffix, and write is any function that renders a report to a PDF
// path.
struct Output {
    const char* name;
    void (*write)(const Report&, const QString&);
};

// Matches ExportReportPdf's signature, so the same parameterised tests also cover the QPrinter
// path.
void ThroughPrinter(const Report& report, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintReport(report, printer);
}

// Every TEST_P of ReportPdfTest runs once for each entry here.
const Output kOutputs[] = {{"PdfWriter", &ExportReportPdf}, {"Printer", &ThroughPrinter}};

class ReportPdfTest : public testing::TestWithParam<Output> {
protected:
    // Always writes the same file name, so a second call in one test overwrites the first output.
    QString Print(const Report& report) {
        const QString path = dir_.filePath(QStringLiteral("listagem.pdf"));
        GetParam().write(report, path);
        return path;
    }

    QTemporaryDir dir_;
};

// The page of each record: 45 on the first, 47 on the next ones.
int PageOfRow(int row) {
    // The row is zero-based. Row 44 gives page 1, row 45 gives 2 + 0 = 2, and row 92 gives 2 +
    // 47/47 = 3.
    return row < test::kRowsOnFirstPage
               ? 1
               : 2 + (row - test::kRowsOnFirstPage) / test::kRowsOnOtherPages;
}

TEST_P(ReportPdfTest, RecordsFlowOverPagesUnderTheirHeaders) {
    const CreditorData data(120);
    const QString path = Print(CreditorListing(data));

    // 120 records take 45 on page 1, 47 on page 2 and the remaining 28 on page 3.
    ASSERT_EQ(PdfPageCount(path), 3);
    std::vector<QString> pages;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const QString text = PdfPageText(path, page);
        pages.push_back(text);
        EXPECT_TRUE(text.contains(QStringLiteral("Relatório de Títulos")));
        EXPECT_TRUE(text.contains(QStringLiteral("Fornecedor")));
        EXPECT_TRUE(text.contains(QStringLiteral("KAVRI - Sistemas Corporativos")));
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 3").arg(page)));
        EXPECT_EQ(text.contains(QStringLiteral("Listagem de Títulos a Pagar")), page == 1);
        EXPECT_EQ(text.contains(QStringLiteral("Total de títulos: 120")), page == 3);
    }
    for (int row = 0; row < data.RowCount(); ++row) {
        for (int page = 1; page <= 3; ++page) {
            const QString line = data.Text(row, 0);
            // Counting the code followed by a blank checks that each record prints once, on its
            // own page, and on no other.
            EXPECT_EQ(pages[page - 1].count(line + u' '), page == PageOfRow(row) ? 1 : 0)
                << line.toStdString() << " on page " << page;
        }
    }
}

TEST_P(ReportPdfTest, PaperFollowsTheOrientation) {
    // In report units, A4 is 794 by 1123 with a 38 margin each side: 794 − 76 = 718 portrait and
    // 1123 − 76 = 1047 landscape. The sizes are in PDF points.
    const struct {
        QPageLayout::Orientation orientation;
        const char* size;
        double bandWidth;
    } cases[] = {
        {QPageLayout::Portrait, "595 x 842", 718},
        {QPageLayout::Landscape, "842 x 595", 1047},
    };
    for (const auto& c : cases) {
        const CreditorData data(3);
        Report report = CreditorListing(data);
        report.page.orientation = c.orientation;
        EXPECT_EQ(report.page.BandWidth(), c.bandWidth);
        const QString size = test::PdfPageSize(Print(report));
        // Only the leading dimensions are compared, so extra text after them in the reported size
        // is allowed.
        EXPECT_TRUE(size.startsWith(QString::fromLatin1(c.size))) << size.toStdString();
    }
}

// The suffix comes from Output::name, giving names such as
// Outputs/ReportPdfTest.PaperFollowsTheOrientation/Printer.
INSTANTIATE_TEST_SUITE_P(Outputs, ReportPdfTest, testing::ValuesIn(kOutputs),
                         [](const testing::TestParamInfo<Output>& info) {
                             return info.param.name;
                         });

// Uses only ExportReportPdf, because the paging cases do not depend on the output path.
class ReportPagesTest : public testing::Test {
protected:
    QString Export(const Report& report) {
        const QString path = dir_.filePath(QStringLiteral("listagem.pdf"));
        ExportReportPdf(report, path);
        return path;
    }

    QTemporaryDir dir_;
};

// After 43 records the 40-unit summary still fits the first page; from 44
// on it does not, and it starts a page of its own after 45.
TEST_F(ReportPagesTest, SummaryFollowsTheLastRecordOrStartsAPage) {
    const struct {
        int rows;
        int pages;
    } cases[] = {{0, 1}, {43, 1}, {44, 2}, {45, 2}, {46, 2}, {92, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows");
        const CreditorData data(c.rows);
        const QString path = Export(CreditorListing(data));
        ASSERT_EQ(PdfPageCount(path), c.pages);
        const QString last = PdfPageText(path, c.pages);
        // The summary's count is written when the report is built, so it must match the rows of
        // that case.
        EXPECT_TRUE(last.contains(QStringLiteral("Total de títulos: %1").arg(c.rows)));
        EXPECT_TRUE(last.contains(QStringLiteral("Página %1 de %1").arg(c.pages)));
        EXPECT_TRUE(last.contains(u"Fornecedor"));
    }
}

TEST_F(ReportPagesTest, FirstPageHeaderAndLastPageFooterCanBeLeftOut) {
    const CreditorData data(60);
    Report report = CreditorListing(data);
    report.pageHeaderOnFirstPage = false;
    report.pageFooterOnLastPage = false;
    const QString path = Export(report);

    ASSERT_EQ(PdfPageCount(path), 2);
    const QString first = PdfPageText(path, 1);
    const QString last = PdfPageText(path, 2);
    EXPECT_FALSE(first.contains(QStringLiteral("Relatório de Títulos")));
    EXPECT_TRUE(first.contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(last.contains(QStringLiteral("Relatório de Títulos")));
    EXPECT_FALSE(last.contains(QStringLiteral("Página")));
    // Without the page header the first page holds two more records.
    EXPECT_TRUE(first.contains(data.Text(test::kRowsOnFirstPage + 1, 0)));
    EXPECT_FALSE(first.contains(data.Text(test::kRowsOnFirstPage + 2, 0)));
}

// Report units are 96 to the inch: 72/96 of a point each.
TEST_F(ReportPagesTest, TextsSitWhereTheirItemsPlaceThem) {
    const CreditorData data(1);
    const QString path = Export(CreditorListing(data));
    // 38 units times 0.75 is 28.5 points, the right band edge 756 × 0.75 is 567 points, and the
    // footer bottom 1085 × 0.75 is 813.75 points.
    constexpr double kPoints = 72.0 / 96.0;
    const double bandLeft = 38 * kPoints;
    const double bandRight = (38 + 718) * kPoints;
    const double footerBottom = (1123 - 38) * kPoints;

    bool foundCreditor = false;
    bool foundAmount = false;
    double footerRight = 0;
    for (const test::PdfWord& word : test::PdfPageWords(path, 1)) {
        if (word.text == u"Credor") {
            foundCreditor = true;
            EXPECT_NEAR(word.xMin, bandLeft, 1.5);
        } else if (word.text == data.Text(0, 1)) {
            foundAmount = true;
            EXPECT_NEAR(word.xMax, bandRight, 1.5);
        } else if (word.text == u"Relatório") {
            EXPECT_GE(word.yMin, 38 * kPoints);
        } else if (word.yMin > footerBottom - 30 * kPoints) {
            footerRight = std::max(footerRight, word.xMax);
            EXPECT_LE(word.yMax, footerBottom) << word.text.toStdString();
        }
    }
    EXPECT_TRUE(foundCreditor);
    EXPECT_TRUE(foundAmount);
    // "Página 1 de 1" is right-aligned on the band.
    EXPECT_NEAR(footerRight, bandRight, 1.5);
}

// The parent folder does not exist, so the file cannot be created and the export must raise
// ReportError.
TEST_F(ReportPagesTest, UnwritablePdfThrows) {
    const CreditorData data(1);
    EXPECT_THROW(
        ExportReportPdf(CreditorListing(data), dir_.filePath(QStringLiteral("nao-existe/x.pdf"))),
        ReportError);
}

}  // namespace
}  // namespace kavri::report
