// A band holding a memo grows with its text: printed whole, clear of the
// next band and the page footer, and carried over to the next pages when
// taller than what is left of the page.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "PdfReader.h"
#include "ReportRenderer.h"

namespace kavri::report {
namespace {

using test::PdfPageCount;
using test::PdfPageWords;
using test::PdfWord;

// Words "<prefix>0001 " and on, `count` of them.
QString Words(const QString& prefix, int count) {
    QStringList words;
    // Each number is zero-padded to four digits and the words are joined by single blanks, so
    // Words("d", 3) gives "d0001 d0002 d0003".
    for (int i = 1; i <= count; ++i) words << prefix + QString::number(i).rightJustified(4, u'0');
    return words.join(u' ');
}

// The two lists are parallel. Column 0 reads codes and any other column reads texts. RowCount
// comes from codes alone, so texts must have at least as many entries.
class Records : public ReportData {
public:
    QStringList codes, texts;
    int RowCount() const override { return int(codes.size()); }
    QString Text(int row, int column) const override { return column == 0 ? codes[row] : texts[row]; }
};

// Builds one detail band 22 units high: the code sits at x 0 to 60, the growing memo at x 60 to
// 400, and a rule at y 20 lies under both. The 22-unit footer prints "Rodapé" and the page number.
// The report keeps only a pointer to data, so data must outlive it.
Report Listing(const Records& data) {
    Report r;
    r.data = &data;
    TextItem code;
    code.rect = {0, 0, 60, 18};
    code.column = 0;
    code.alignment = Qt::AlignLeft | Qt::AlignTop;
    // The memo starts as a copy of the code item to inherit its top-left alignment; then only its
    // place and column change.
    TextItem memo = code;
    memo.rect = {60, 0, 340, 18};
    memo.column = 1;
    memo.autoHeight = true;
    r.detail.height = 22;
    r.detail.items = {code, memo, LineItem{QLineF(0, 20, 400, 20)}};
    TextItem footer;
    footer.rect = {0, 0, 300, 20};
    // The page number is its own word in the PDF and begins with a digit, which is how the footer
    // check tells it apart from body text.
    footer.text = QStringLiteral("Rodapé {PAGE}");
    r.pageFooter.height = 22;
    r.pageFooter.items = {footer};
    return r;
}

class ReportGrowth : public testing::Test {
protected:
    // Members are built in declaration order: data, then report from data's address, then dir,
    // then path. The texts are filled only here, after the report exists, and the report reads
    // them through its pointer when exported.
    ReportGrowth() {
        data.codes = {"R1", "R2", "R3", "R4"};
        // 80 words of 4 characters and a blank: a 400-character description.
        data.texts = {Words("d", 80).left(400), "Curta", Words("g", 1500), "Depois"};
        // gtest builds a fresh fixture for each test, so every test exports its own PDF into its
        // own temporary directory.
        ExportReportPdf(report, path);
    }
    // Every word of every page, the page with it.
    std::vector<std::pair<int, PdfWord>> AllWords() const {
        std::vector<std::pair<int, PdfWord>> out;
        for (int p = 1; p <= PdfPageCount(path); ++p)
            for (const PdfWord& w : PdfPageWords(path, p)) out.emplace_back(p, w);
        return out;
    }
    // startsWith is case-sensitive, so prefix "d" does not pick up "Depois", and codes such as
    // "R1" match neither "d" nor "g".
    static QStringList Texts(const std::vector<std::pair<int, PdfWord>>& words, const QString& prefix) {
        QStringList out;
        for (const auto& [page, w] : words)
            if (w.text.startsWith(prefix)) out << w.text;
        return out;
    }

    Records data;
    Report report = Listing(data);
    QTemporaryDir dir;
    QString path = dir.filePath("crescimento.pdf");
};

TEST_F(ReportGrowth, AFourHundredCharacterDescriptionPrintsWholeAboveTheNextRecord) {
    ASSERT_EQ(data.texts[0].size(), 400);
    const auto words = AllWords();
    // trimmed drops a trailing blank that left(400) might keep, since the PDF holds no such blank.
    EXPECT_EQ(Texts(words, "d").join(u' '), data.texts[0].trimmed()) << "every word, once, in order";
    double descriptionBottom = 0, nextTop = 0;
    std::set<int> lines;
    for (const auto& [page, w] : words) {
        if (page != 1) continue;
        // PDF word boxes grow downwards, so the largest yMax of the description is its bottom
        // edge.
        if (w.text.startsWith("d")) descriptionBottom = std::max(descriptionBottom, w.yMax);
        if (w.text == "R2") nextTop = w.yMin;
        // Truncating yMin to an int gathers the words of one printed line under a single key, so
        // the set size counts lines.
        if (w.text.startsWith("d")) lines.insert(int(w.yMin));
    }
    EXPECT_GT(nextTop, descriptionBottom) << "the next record starts below the grown band";
    EXPECT_GE(lines.size(), 8u) << "wrapped over the lines it needs";
}

TEST_F(ReportGrowth, ABandTallerThanThePageGoesOnOverTheNextPagesClearOfTheFooter) {
    const auto words = AllWords();
    ASSERT_GE(PdfPageCount(path), 2);
    // The whole ordered list is compared, so a line dropped or repeated at a page break changes
    // its length or order.
    EXPECT_EQ(Texts(words, "g"), Words("g", 1500).split(u' ')) << "no line lost or printed twice at the break";
    int firstPage = 0, lastPage = 0, afterPage = 0;
    double lastBottom = 0, afterTop = 0;
    for (const auto& [page, w] : words) {
        if (w.text == "g0001") firstPage = page;
        if (w.text == "g1500") lastPage = page, lastBottom = w.yMax;
        if (w.text == "Depois") afterPage = page, afterTop = w.yMin;
    }
    EXPECT_EQ(firstPage, 1) << "the band starts where it stands";
    EXPECT_GT(lastPage, firstPage);
    EXPECT_EQ(afterPage, lastPage);
    EXPECT_GT(afterTop, lastBottom) << "the next record follows the band's end";
    for (int p = 1; p <= PdfPageCount(path); ++p) {
        double footerTop = 0, bodyBottom = 0;
        for (const PdfWord& w : PdfPageWords(path, p)) {
            if (w.text == "Rodapé") footerTop = w.yMin;
            else if (!w.text.front().isDigit()) bodyBottom = std::max(bodyBottom, w.yMax);
        }
        // A page without "Rodapé" would leave footerTop at 0 and make the next check meaningless,
        // so the loop stops there.
        ASSERT_GT(footerTop, 0) << "page " << p;
        EXPECT_LT(bodyBottom, footerTop) << "page " << p << " keeps its text above the footer";
    }
    // The optional rasterisation with pdftoppm at 60 dpi only writes images for a person to
    // inspect; it asserts nothing.
    if (const char* out = std::getenv("KAVRI_GRAB_DIR"))
        QProcess::execute("pdftoppm", {"-png", "-r", "60", path, QString::fromUtf8(out) + "/crescimento"});
}

}  // namespace
}  // namespace kavri::report
