// Group header and footer bands: nested keys, each group's rows under its
// header and its total in its footer, also across pages.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "PdfReader.h"
#include "ReportRenderer.h"

namespace kavri::report {
namespace {

// A payable: the company and the supplier serve as group keys, the number appears in the detail,
// and the amount is in cents.
struct Titulo {
    const char* empresa;
    const char* fornecedor;
    const char* numero;
    std::int64_t centavos;
};

// Columns 0 to 2 return the texts, and any other column returns the amount formatted by TotalText.
// Only column 3 also gives an Amount, the value the totals below add up.
class Titulos : public ReportData {
public:
    explicit Titulos(std::vector<Titulo> rows) : rows_(std::move(rows)) {}
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    QString Text(int row, int column) const override {
        const Titulo& t = rows_[static_cast<std::size_t>(row)];
        switch (column) {
            case 0:
                return QString::fromUtf8(t.empresa);
            case 1:
                return QString::fromUtf8(t.fornecedor);
            case 2:
                return QString::fromUtf8(t.numero);
        }
        return TotalText(db::Money::FromCents(t.centavos));
    }
    std::optional<db::Money> Amount(int row, int column) const override {
        if (column != 3) return std::nullopt;
        return db::Money::FromCents(rows_[static_cast<std::size_t>(row)].centavos);
    }

private:
    std::vector<Titulo> rows_;
};

// With column -1 the item prints text as given; otherwise it prints that data column. total marks
// the summed items of footers and the summary, and column 3 items align right.
TextItem Texto(QRectF rect, const QString& text, int column = -1, bool total = false) {
    TextItem item;
    item.rect = rect;
    item.text = text;
    item.column = column;
    item.total = total;
    item.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    if (column == 3) item.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

// A band of the given height holding the items in order.
Band Faixa(double height, std::initializer_list<ReportItem> items) {
    Band band;
    band.height = height;
    band.items = items;
    return band;
}

// The amount, total and detail items share one box, so their right-aligned figures line up.
constexpr QRectF kValor{500, 0, 218, 20};

// Company, then supplier; each footer sums the amounts of its rows.
Report PorEmpresaEFornecedor(const Titulos& dados) {
    // The report keeps a pointer to dados, which must outlive it.
    Report report;
    report.data = &dados;
    report.pageHeader = Faixa(30, {Texto({0, 0, 718, 30}, QStringLiteral("Títulos por fornecedor"))});
    // The outer group is keyed on column 0 (company); its header prints the company and its footer
    // the company total.
    report.groups.push_back({0,
                             Faixa(24, {Texto({0, 0, 300, 24}, {}, 0)}),
                             Faixa(24, {Texto({0, 0, 300, 24}, QStringLiteral("Total da empresa")),
                                        Texto(kValor, {}, 3, true)})});
    // The inner group is keyed on column 1 (supplier) and indented 20 units.
    report.groups.push_back({1,
                             Faixa(20, {Texto({20, 0, 300, 20}, {}, 1)}),
                             Faixa(20, {Texto({20, 0, 300, 20}, QStringLiteral("Total do fornecedor")),
                                        Texto(kValor, {}, 3, true)})});
    // Detail rows are indented a further 20 units, with the number on the left and the amount in
    // kValor.
    report.detail = Faixa(20, {Texto({40, 0, 300, 20}, {}, 2), Texto(kValor, {}, 3)});
    report.summary = Faixa(24, {Texto({0, 0, 300, 24}, QStringLiteral("Total geral")), Texto(kValor, {}, 3, true)});
    // {PAGE} and {PAGES} become the page number and page count, as "Página 1 de 2" below shows.
    report.pageFooter = Faixa(20, {Texto({0, 0, 718, 20}, QStringLiteral("Página {PAGE} de {PAGES}"))});
    return report;
}

// The lines of the page's text, blanks squeezed, empty lines left out.
QStringList Linhas(const QString& path, int page) {
    // Squeezing blanks and dropping empty lines makes comparisons independent of pdftotext's
    // spacing.
    QStringList lines;
    for (const QString& line : test::PdfPageText(path, page).split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty()) lines << simple;
    }
    return lines;
}

class ReportGroups : public testing::Test {
protected:
    QString Export(const Report& report, const char* name) {
        const QString path = dir_.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        ExportReportPdf(report, path);
        // With KAVRI_GRAB_DIR set, pages are also rendered there as PNG at 100 dpi for inspection;
        // the exit code is ignored.
        if (const char* out = std::getenv("KAVRI_GRAB_DIR"))
            QProcess::execute("pdftoppm", {"-png", "-r", "100", path, QString::fromUtf8(out) + u'/' + QLatin1String(name)});
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(ReportGroups, EachGroupPrintsItsHeaderItsRowsAndItsTotal) {
    // Supplier B follows itself across the change of company: a new group all the same.
    const Titulos dados({{"Empresa 1", "Fornecedor A", "T-001", 1000},
                         {"Empresa 1", "Fornecedor A", "T-002", 2050},
                         {"Empresa 1", "Fornecedor B", "T-003", 500},
                         {"Empresa 2", "Fornecedor B", "T-004", 123456789},
                         {"Empresa 2", "Fornecedor C", "T-005", -5}});
    // Company 1 totals 10,00 + 20,50 + 5,00 = 35,50, and company 2 totals 1.234.567,89 − 0,05 =
    // 1.234.567,84. The grand total is 35,50 + 1.234.567,84 = 1.234.603,34.
    const QString path = Export(PorEmpresaEFornecedor(dados), "grupos");

    ASSERT_EQ(test::PdfPageCount(path), 1);
    // On a single page, the summary comes just before the page footer.
    EXPECT_EQ(Linhas(path, 1), (QStringList{"Títulos por fornecedor",
                                             "Empresa 1",
                                             "Fornecedor A",
                                             "T-001 10,00",
                                             "T-002 20,50",
                                             "Total do fornecedor 30,50",
                                             "Fornecedor B",
                                             "T-003 5,00",
                                             "Total do fornecedor 5,00",
                                             "Total da empresa 35,50",
                                             "Empresa 2",
                                             "Fornecedor B",
                                             "T-004 1.234.567,89",
                                             "Total do fornecedor 1.234.567,89",
                                             "Fornecedor C",
                                             "T-005 -0,05",
                                             "Total do fornecedor -0,05",
                                             "Total da empresa 1.234.567,84",
                                             "Total geral 1.234.603,34",
                                             "Página 1 de 1"}));
}

TEST_F(ReportGroups, AGroupAcrossPagesTotalsAllItsRows) {
    std::vector<Titulo> rows;
    // Static so the strings outlive dados, because Titulo keeps only their c_str pointers.
    static const std::vector<std::string> numeros = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 80; ++i) n.push_back("T-" + std::to_string(1000 + i));
        return n;
    }();
    // 70 rows for supplier A and 10 for B, each worth 1,00, so the company total is 80,00.
    for (int i = 0; i < 80; ++i) rows.push_back({"Empresa 1", i < 70 ? "Fornecedor A" : "Fornecedor B", numeros[i].c_str(), 100});
    const Titulos dados(std::move(rows));
    const QString path = Export(PorEmpresaEFornecedor(dados), "grupos-paginas");

    ASSERT_EQ(test::PdfPageCount(path), 2);
    const QStringList primeira = Linhas(path, 1);
    const QStringList segunda = Linhas(path, 2);
    EXPECT_EQ(primeira.mid(0, 3), (QStringList{"Títulos por fornecedor", "Empresa 1", "Fornecedor A"}));
    EXPECT_EQ(segunda.front(), "Títulos por fornecedor");
    EXPECT_FALSE(segunda.contains("Fornecedor A")) << "the header prints once, where its group starts";
    // A's footer on page 2 must still count all 70 rows, including those printed on page 1.
    const qsizetype a = segunda.indexOf("Total do fornecedor 70,00");
    const qsizetype b = segunda.indexOf("Fornecedor B");
    ASSERT_GE(a, 0) << segunda.join(u'|').toStdString();
    // B's header follows A's footer directly.
    EXPECT_EQ(b, a + 1);
    // Next come B's ten rows, then B's footer, then the company footer, since no supplier follows.
    EXPECT_EQ(segunda.mid(b + 1, 12).join(u'|'),
              "T-1071 1,00|T-1072 1,00|T-1073 1,00|T-1074 1,00|T-1075 1,00|T-1076 1,00|T-1077 1,00|T-1078 1,00|"
              "T-1079 1,00|T-1080 1,00|Total do fornecedor 10,00|Total da empresa 80,00");
    // The summary is last before the page footer.
    EXPECT_EQ(segunda.mid(b + 13, 2), (QStringList{"Total geral 80,00", "Página 2 de 2"}));
}

// After 45 records and their total, 33 units are left on the first page:
// room for the next supplier's header, not for it and its first record.
TEST_F(ReportGroups, AHeaderMovesToTheNextPageWithItsFirstRecord) {
    // numeros is complete before any c_str is taken, so no reallocation moves the strings that
    // dados points to.
    std::vector<std::string> numeros;
    for (int i = 1; i <= 50; ++i) numeros.push_back("T-" + std::to_string(1000 + i));
    std::vector<Titulo> rows;
    for (int i = 0; i < 50; ++i) rows.push_back({"Empresa 1", i < 45 ? "Fornecedor A" : "Fornecedor B", numeros[i].c_str(), 100});
    const Titulos dados(std::move(rows));
    const QString path = Export(PorEmpresaEFornecedor(dados), "grupos-cabecalho");

    ASSERT_EQ(test::PdfPageCount(path), 2);
    const QStringList primeira = Linhas(path, 1);
    // Page 1 ends with A's last row and footer. B's 20-unit header fits in the 33 units left, but
    // not together with its 20-unit first row (40), so both move.
    EXPECT_EQ(primeira.mid(primeira.size() - 3),
              (QStringList{"T-1045 1,00", "Total do fornecedor 45,00", "Página 1 de 2"}));
    // Page 2 starts with the page header and then B's header and first row; the company header is
    // not repeated.
    EXPECT_EQ(Linhas(path, 2).mid(0, 3), (QStringList{"Títulos por fornecedor", "Fornecedor B", "T-1046 1,00"}));
}

TEST_F(ReportGroups, WithoutRecordsNoGroupPrintsAndTheTotalIsZero) {
    const Titulos dados({});
    const QString path = Export(PorEmpresaEFornecedor(dados), "grupos-vazio");
    // With no rows, only the page header, a zero summary and the page footer print.
    EXPECT_EQ(Linhas(path, 1), (QStringList{"Títulos por fornecedor", "Total geral 0,00", "Página 1 de 1"}));
}

// Thousands are grouped with dots, a comma precedes two decimals, and a minus shows even under one
// unit.
TEST(ReportTotals, PrintInTheBrazilianForm) {
    EXPECT_EQ(TotalText(db::Money::FromCents(0)), "0,00");
    EXPECT_EQ(TotalText(db::Money::FromCents(-5)), "-0,05");
    EXPECT_EQ(TotalText(db::Money::FromCents(123456)), "1.234,56");
    // 1.2345 rounds to 1,23 at two decimals.
    EXPECT_EQ(TotalText(db::Money::FromScaled(12345)), "1,23") << "four decimals round to cents";
    EXPECT_EQ(TotalText(db::Money::FromCents(-100000000)), "-1.000.000,00");
}

}  // namespace
}  // namespace kavri::report
