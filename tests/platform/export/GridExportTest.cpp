// Grid exports written to disk and read back by independent readers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "GridExport.h"
#include "SpreadsheetReader.h"

namespace kavri::platform {
namespace {

using test::ReadCell;
using test::ReadSheet;
using test::ReadSpreadsheet;

// One export format: the suffix given to test names, the extension PathOf appends, and the
// function that writes a table to a path.
struct Writer {
    const char* name;
    const char* extension;
    void (*write)(const ExportTable&, const QString&);
};

// Each GridExportTest case runs once for every entry here, through INSTANTIATE_TEST_SUITE_P below.
const Writer kWriters[] = {
    {"Xls", "xls", &ExportToXls},
    {"Xlsx", "xlsx", &ExportToXlsx},
};

// The table covers every ExportKind with accents, an ampersand, CJK text, a negative amount and a
// 29 February. Its formats use the grid's notation (",0.00", "hh:nn:ss"), which the writers must
// translate.
ExportTable PayablesTable() {
    ExportTable table;
    table.sheetName = QStringLiteral("Títulos");
    table.columns = {
        {QStringLiteral("Fornecedor"), ExportKind::Text, {}, 200},
        {QStringLiteral("Vencimento"), ExportKind::Date, QStringLiteral("dd/mm/yyyy"), 80},
        {QStringLiteral("Valor"), ExportKind::Money, QStringLiteral(",0.00"), 90},
        {QStringLiteral("Parcela"), ExportKind::Integer, {}, 50},
        {QStringLiteral("Emissão"), ExportKind::DateTime, QStringLiteral("dd/mm/yyyy hh:nn:ss"),
         120},
        {QStringLiteral("Pago"), ExportKind::Boolean, {}, 40},
        {QStringLiteral("Taxa"), ExportKind::Decimal, QStringLiteral("0.0000"), 60},
    };
    const QDateTime issued(QDate(2026, 12, 1), QTime(13, 45, 10));
    table.rows = {
        {QStringLiteral("Açúcar & Café Ltda"), QDate(2026, 12, 15), ExportMoney{123456789012},
         std::int64_t{1}, issued, true, 0.0125},
        {QStringLiteral("São João — 漢字 Comércio"), QDate(2027, 1, 31), ExportMoney{-4599},
         std::int64_t{12}, std::monostate{}, false, -1.5},
        // Empty cells, and a row shorter than the columns.
        {std::monostate{}, std::monostate{}, ExportMoney{0}, std::monostate{}},
        {QStringLiteral("Último"), QDate(2000, 2, 29), ExportMoney{1}, std::int64_t{-7},
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), std::monostate{}, 3.0},
    };
    return table;
}

// Checks one cell read back against the written value: the reader's type, the value, and the
// number format each kind should end up with. An empty expected cell means the reader must report
// no cell at all.
void ExpectCell(const std::optional<ReadCell>& read, const ExportCell& expected) {
    if (std::holds_alternative<std::monostate>(expected)) {
        // The streamed read->type is evaluated only when the expectation fails, which is exactly
        // when read holds a cell.
        EXPECT_FALSE(read.has_value()) << read->type.toStdString();
        return;
    }
    ASSERT_TRUE(read.has_value());
    std::visit(
        [&read](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, QString>) {
                EXPECT_EQ(read->type, "text");
                EXPECT_EQ(read->value.toString(), value);
                EXPECT_EQ(read->format, "General");
            } else if constexpr (std::is_same_v<T, ExportMoney>) {
                EXPECT_EQ(read->type, "number");
                // Money comes back as a double of currency units; multiplying by 100 and rounding
                // absorbs binary fraction error, so 123456789012 cents compare exactly.
                EXPECT_EQ(std::llround(read->value.toDouble() * 100), value.cents);
                // The grid's ",0.00" is written as the spreadsheet's "#,##0.00".
                EXPECT_EQ(read->format, "#,##0.00");
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                EXPECT_EQ(read->type, "number");
                // The Integer column has no display format, so its cells keep General.
                EXPECT_EQ(read->value.toDouble(), static_cast<double>(value));
                EXPECT_EQ(read->format, "General");
            } else if constexpr (std::is_same_v<T, double>) {
                EXPECT_EQ(read->type, "number");
                EXPECT_DOUBLE_EQ(read->value.toDouble(), value);
                EXPECT_EQ(read->format, "0.0000");
            } else if constexpr (std::is_same_v<T, QDate>) {
                EXPECT_EQ(read->type, "date");
                // The reader gives dates as ISO text, compared with Qt's ISO rendering of the
                // written value.
                EXPECT_EQ(read->value.toString(), value.toString(Qt::ISODate));
                EXPECT_EQ(read->format, "dd/mm/yyyy");
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                EXPECT_EQ(read->type, "date");
                EXPECT_EQ(read->value.toString(), value.toString(Qt::ISODate));
                // The grid's "nn" for minutes becomes "mm" in the written format.
                EXPECT_EQ(read->format, "dd/mm/yyyy hh:mm:ss");
            } else if constexpr (std::is_same_v<T, bool>) {
                EXPECT_EQ(read->type, "bool");
                EXPECT_EQ(read->value.toBool(), value);
            }
        },
        expected);
}

// Parameterized by Writer; each test gets a fresh temporary folder, removed when the fixture is
// destroyed.
class GridExportTest : public testing::TestWithParam<Writer> {
protected:
    QString PathOf(const QString& base) const {
        // Joins the base name and the writer's extension inside that folder, for example
        // titulos.xlsx.
        return dir_.filePath(base + u'.' + QString::fromLatin1(GetParam().extension));
    }
    void Write(const ExportTable& table, const QString& path) const {
        GetParam().write(table, path);
    }

    QTemporaryDir dir_;
};

// Writes the sample table and reads it back: sheet name, bold headers and widths, then each data
// cell's value and format.
TEST_P(GridExportTest, EveryCellKeepsItsValueAndFormat) {
    const ExportTable table = PayablesTable();
    const QString path = PathOf(QStringLiteral("titulos"));
    Write(table, path);

    const ReadSheet sheet = ReadSpreadsheet(path);
    EXPECT_EQ(sheet.name, table.sheetName);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "header " << c);
        const std::optional<ReadCell> header = sheet.At(0, c);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->type, "text");
        EXPECT_EQ(header->value.toString(), table.columns[c].caption);
        EXPECT_TRUE(header->bold);
        // 7 pixels a character of the default font, padding included.
        ASSERT_LT(c, sheet.widths.size());
        // A 200-pixel column must read as 200 / 7 ≈ 28.57 characters, within 1/256 of a character.
        EXPECT_NEAR(sheet.widths[c], table.columns[c].width / 7.0, 1.0 / 256);
    }
    // One header row sits above the data rows.
    ASSERT_EQ(sheet.rows.size(), table.rows.size() + 1);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            // Columns beyond a short row are expected to be absent, just like a written empty
            // cell.
            const ExportCell missing;
            ExpectCell(sheet.At(r + 1, c), c < table.rows[r].size() ? table.rows[r][c] : missing);
            // Only header cells may be bold.
            EXPECT_FALSE(sheet.At(r + 1, c).has_value() && sheet.At(r + 1, c)->bold);
        }
    }
}

// Many texts and long ones run past one BIFF record; a cell holds at most
// 32,767 characters.
TEST_P(GridExportTest, TextsBeyondOneRecordAndTheCellLimit) {
    ExportTable table;
    table.columns = {{QStringLiteral("Histórico"), ExportKind::Text, {}, 300}};
    QString wide;
    // The phrase repeats until the text reaches at least 20,000 characters of mixed accented Latin
    // and CJK.
    while (wide.size() < 20'000) {
        wide += QStringLiteral("Ação 漢字 ");
    }
    // 40,000 characters is past the 32,767 a cell holds, so the writer must cut the text.
    const QString tooLong(40'000, u'é');
    table.rows.push_back({wide});
    table.rows.push_back({tooLong});
    // Three thousand distinct short texts lie between the two copies of wide.
    for (int i = 0; i < 3000; ++i) {
        table.rows.push_back({QStringLiteral("Título nº %1 — pagamento à vista").arg(i)});
    }
    table.rows.push_back({wide});
    const QString path = PathOf(QStringLiteral("historicos"));
    Write(table, path);

    const ReadSheet sheet = ReadSpreadsheet(path);
    ASSERT_EQ(sheet.rows.size(), table.rows.size() + 1);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // left(32'767) leaves shorter texts intact and cuts tooLong to the cell limit.
        const QString expected = std::get<QString>(table.rows[r][0]).left(32'767);
        const std::optional<ReadCell> cell = sheet.At(r + 1, 0);
        ASSERT_TRUE(cell.has_value()) << r;
        EXPECT_EQ(cell->value.toString(), expected) << "row " << r;
    }
}

// For each unwritable path, the writer must throw an ExportError whose text contains the path, and
// the folder must stay empty afterwards.
TEST_P(GridExportTest, UnwritableTargetsThrowAndLeaveNoFile) {
    // The first target lies in a folder that is never created; the second is the temporary folder
    // itself.
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"missing folder",
         dir_.filePath(QStringLiteral("nao-existe/titulos.") + GetParam().extension)},
        {"target is a folder", dir_.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Write(PayablesTable(), c.path);
            // This line is reached only if Write returns normally.
            ADD_FAILURE() << "no exception";
        } catch (const ExportError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(c.path)) << error.what();
        }
    }
    // Hidden entries are listed too, so a leftover temporary file would fail the check.
    EXPECT_TRUE(QDir(dir_.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// A file of 100,000 junk bytes already at the target must give way to the export, so the reader
// sees only the new workbook.
TEST_P(GridExportTest, ReplacesAnExistingFileWhole) {
    const QString path = PathOf(QStringLiteral("titulos"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100'000, 'x'));
    old.close();

    Write(PayablesTable(), path);

    EXPECT_EQ(ReadSpreadsheet(path).rows.size(), PayablesTable().rows.size() + 1);
    // Only the target may remain in the folder, hidden files included.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Formats, GridExportTest, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) {
                             // The Writer's name becomes the test-name suffix, for example
                             // Formats/GridExportTest.ReplacesAnExistingFileWhole/Xls.
                             return info.param.name;
                         });

// The binary format holds 65,536 rows, the header row included.
TEST(XlsExportTest, TooManyRowsThrowsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("titulos.xls"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ExportTable table;
    table.columns = {{QStringLiteral("Parcela"), ExportKind::Integer, {}, 50}};
    // 65,536 data rows plus the header make 65,537, one over the limit.
    table.rows.assign(65'536, {std::int64_t{1}});

    EXPECT_THROW(ExportToXls(table, path), ExportError);

    // Reopening the same QFile must read back only the three bytes written before.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// Over about 7 MB the container's allocation table outgrows the header's
// 109 entries and goes on in DIFAT sectors.
TEST(XlsExportTest, LargeWorkbookNeedsDifatSectors) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.xls"));
    ExportTable table;
    table.columns = {{QStringLiteral("Texto"), ExportKind::Text, {}, 300}};
    // Each row holds its index followed by 4,000 filler characters, so every text is distinct and
    // the file grows past the size asserted below.
    const QString filler(4000, u'x');
    for (int i = 0; i < 2000; ++i) {
        table.rows.push_back({QString::number(i) + filler});
    }
    ExportToXls(table, path);
    // 109 header entries × 128 entries per 512-byte allocation sector × 512 bytes is 7,143,424
    // bytes.
    ASSERT_GT(QFileInfo(path).size(), 109 * 128 * 512);

    const ReadSheet sheet = ReadSpreadsheet(path);
    ASSERT_EQ(sheet.rows.size(), table.rows.size() + 1);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        ASSERT_TRUE(sheet.At(r + 1, 0).has_value()) << r;
        // Every row must read back whole, across the sectors that the DIFAT chain reaches.
        EXPECT_EQ(sheet.At(r + 1, 0)->value.toString(), std::get<QString>(table.rows[r][0])) << r;
    }
}

}  // namespace
}  // namespace kavri::platform
