/*
 * Builds a one-sheet BIFF8 Workbook stream from an ExportTable. ResolveSheet turns the captions
 * and row cells into positioned cells. XlsWorkbookStream then gives each cell an XF and, for text,
 * a shared-string index, which fills the Sheet's format list and string table. Only after that are
 * the globals written: fonts, FORMAT records, the XFs those indexes point to, BOUNDSHEET and the
 * shared strings. The worksheet substream follows, and its start offset is patched back into
 * BOUNDSHEET.
 */
#include "XlsWorkbook.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

#include "BiffRecords.h"
#include "SpreadsheetValues.h"

namespace kavri::platform {

namespace {

using biff::BiffStream;
namespace record = biff::record;

// Fonts 0-3 are the defaults; index 4 does not exist, so the fifth FONT
// record is font 5.
constexpr std::uint16_t kBoldFont = 5;
// The i-th entry of Sheet::numberFormats becomes FORMAT 164 + i, and Globals writes them in that
// order.
constexpr std::uint16_t kFirstCustomFormat = 164;
// XFs 0-14 are the style XFs, 15 the default cell XF.
constexpr std::uint16_t kDefaultXf = 15;
// The header XF uses the bold font. Per-format XFs follow from 17 in numberFormats order, so
// FormatXf and Globals must agree on that order.
constexpr std::uint16_t kHeaderXf = 16;
constexpr std::uint16_t kFirstFormatXf = 17;

// The cells of the sheet, resolved before the globals that index them.
struct Sheet {
    // Row 0 holds the captions, so table row r sits at sheet row r + 1.
    struct Cell {
        std::uint16_t row;
        std::uint16_t col;
        SheetValue value;
    };
    std::vector<Cell> cells;
    QStringList strings;
    // Maps each text to its position in `strings`, so duplicate texts share one entry.
    QHash<QString, std::uint32_t> stringIndex;
    // Counts every text cell, duplicates included, and is passed to SharedStrings along with the
    // unique strings.
    std::uint32_t stringReferences = 0;
    QStringList numberFormats;

    // Each call counts one reference, and only a text's first occurrence is appended: "a", "b",
    // "a" gives 0, 1, 0, with 3 references and 2 strings.
    std::uint32_t StringIndex(const QString& text) {
        ++stringReferences;
        const auto found = stringIndex.constFind(text);
        if (found != stringIndex.constEnd()) {
            return *found;
        }
        const auto index = static_cast<std::uint32_t>(strings.size());
        strings.append(text);
        stringIndex.insert(text, index);
        return index;
    }

    // An empty format takes the default cell XF. Otherwise the format's position picks the XF: the
    // first distinct format gets 17 and the second 18, and a repeated format returns its earlier
    // XF.
    std::uint16_t FormatXf(const QString& numberFormat) {
        if (numberFormat.isEmpty()) {
            return kDefaultXf;
        }
        qsizetype index = numberFormats.indexOf(numberFormat);
        if (index < 0) {
            index = numberFormats.size();
            numberFormats.append(numberFormat);
        }
        return static_cast<std::uint16_t>(kFirstFormatXf + index);
    }
};

// An empty caption becomes an Empty cell, so no record is written for it. Cells past the column
// count are dropped, and short rows simply have fewer cells. The 16-bit casts rely on the caller
// keeping the table within kXlsMaxRows and kXlsMaxColumns.
Sheet ResolveSheet(const ExportTable& table) {
    Sheet sheet;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        SheetValue caption;
        caption.type =
            table.columns[c].caption.isEmpty() ? SheetValue::Type::Empty : SheetValue::Type::Text;
        caption.text = table.columns[c].caption;
        sheet.cells.push_back({0, static_cast<std::uint16_t>(c), caption});
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<ExportCell>& cells = table.rows[r];
        for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
            sheet.cells.push_back({static_cast<std::uint16_t>(r + 1), static_cast<std::uint16_t>(c),
                                   ToSheetValue(table.columns[c], cells[c])});
        }
    }
    return sheet;
}

// The callers pass 0x0005 for the globals substream and 0x0010 for the worksheet.
void Bof(BiffStream& out, std::uint16_t substream) {
    LittleEndian p;
    p.U16(0x0600);  // BIFF8
    p.U16(substream);
    p.U16(0x0DBB);  // build
    p.U16(0x07CC);  // year
    p.U32(0);
    p.U32(0x06);  // lowest version that can read it
    out.Record(record::kBof, p);
}

void Eof(BiffStream& out) { out.Record(record::kEof, LittleEndian()); }

// Globals calls this four times plain and then once bold, and that fifth record is kBoldFont.
void Font(BiffStream& out, bool bold) {
    LittleEndian p;
    p.U16(200);           // 10 pt in twips
    p.U16(bold ? 1 : 0);  // bold again, as the older versions read it
    p.U16(0x7FFF);        // automatic colour
    p.U16(bold ? 700 : 400);
    p.U16(0);
    p.U8(0);
    p.U8(0);
    p.U8(0);
    p.U8(0);
    biff::ShortUnicodeString(p, QStringLiteral("Arial"));
    out.Record(record::kFont, p);
}

// `style` selects the style-XF form for XFs 0-14; every other XF is written as a cell XF.
void Xf(BiffStream& out, std::uint16_t font, std::uint16_t format, bool style) {
    LittleEndian p;
    p.U16(font);
    p.U16(format);
    p.U16(style ? 0xFFF5 : 0x0001);  // locked; a style XF has no parent
    p.U8(0x20);                      // general, bottom-aligned
    p.U8(0);
    p.U8(0);
    p.U8(style ? 0x00 : 0xFC);  // a cell XF sets all its attributes itself
    p.U32(0);                   // no borders
    p.U32(0);
    p.U16(0x20C0);  // no fill, default pattern colours
    out.Record(record::kXf, p);
}

// The XF order is fixed: 15 style XFs, the default cell XF 15, the bold header XF 16, then one XF
// per FORMAT record in the same order.
void Globals(BiffStream& out, const Sheet& sheet) {
    Bof(out, 0x0005);
    LittleEndian codePage;
    codePage.U16(1200);  // UTF-16
    out.Record(record::kCodePage, codePage);

    LittleEndian window;
    for (const std::uint16_t v : {0, 0, 0x3A5C, 0x2328, 0x0038, 0, 0, 1, 0x0258}) {
        window.U16(v);
    }
    out.Record(record::kWindow1, window);
    LittleEndian date1904;
    date1904.U16(0);
    out.Record(record::kDate1904, date1904);

    for (int i = 0; i < 4; ++i) {
        Font(out, false);
    }
    Font(out, true);
    for (qsizetype i = 0; i < sheet.numberFormats.size(); ++i) {
        LittleEndian p;
        p.U16(static_cast<std::uint16_t>(kFirstCustomFormat + i));
        biff::UnicodeString(p, sheet.numberFormats[i]);
        out.Record(record::kFormat, p);
    }
    for (std::uint16_t i = 0; i < kDefaultXf; ++i) {
        Xf(out, 0, 0, true);
    }
    Xf(out, 0, 0, false);
    Xf(out, kBoldFont, 0, false);
    for (qsizetype i = 0; i < sheet.numberFormats.size(); ++i) {
        Xf(out, 0, static_cast<std::uint16_t>(kFirstCustomFormat + i), false);
    }
    LittleEndian normal;
    normal.U16(0x8000);  // built-in style on XF 0
    normal.U8(0);        // "Normal"
    normal.U8(0xFF);
    out.Record(record::kStyle, normal);
}

// Each column gets a COLINFO with the default XF. DIMENSIONS gives one past the last used row and
// column. For example, 3 columns and 10 rows give rows 0 to 11 and columns 0 to 3, and no columns
// gives rows 0 to 0.
void ColumnsAndDimensions(BiffStream& out, const ExportTable& table) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        LittleEndian p;
        p.U16(static_cast<std::uint16_t>(c));
        p.U16(static_cast<std::uint16_t>(c));
        p.U16(static_cast<std::uint16_t>(
            std::lround(StoredColumnWidth(table.columns[c].width) * 256)));
        p.U16(kDefaultXf);
        p.U16(0);
        p.U16(0);
        out.Record(record::kColInfo, p);
    }
    LittleEndian p;
    p.U32(0);
    p.U32(table.columns.empty() ? 0 : static_cast<std::uint32_t>(table.rows.size() + 1));
    p.U16(0);
    p.U16(static_cast<std::uint16_t>(table.columns.size()));
    p.U16(0);
    out.Record(record::kDimensions, p);
}

// Empty cells write no record at all, and `stringIndex` is only read for text.
void Cell(BiffStream& out, const Sheet::Cell& cell, std::uint16_t xf, std::uint32_t stringIndex) {
    LittleEndian p;
    p.U16(cell.row);
    p.U16(cell.col);
    p.U16(xf);
    switch (cell.value.type) {
        case SheetValue::Type::Empty:
            return;
        case SheetValue::Type::Text:
            p.U32(stringIndex);
            out.Record(record::kLabelSst, p);
            return;
        case SheetValue::Type::Number:
            p.F64(cell.value.number);
            out.Record(record::kNumber, p);
            return;
        case SheetValue::Type::Boolean:
            p.U8(cell.value.boolean ? 1 : 0);
            p.U8(0);  // a boolean, not an error
            out.Record(record::kBoolErr, p);
            return;
    }
}

void Window2(BiffStream& out) {
    LittleEndian p;
    p.U16(0x06B6);  // grid lines, headers, zeros, outline; selected and shown
    p.U16(0);
    p.U16(0);
    p.U16(0x40);  // default header colour
    p.U16(0);
    p.U16(0);
    p.U16(0);
    p.U32(0);
    out.Record(record::kWindow2, p);
}

}  // namespace

// The first pass must run before Globals, because FormatXf and StringIndex fill the format list
// and strings that the globals write out. Row 0 always takes the header XF, whatever its value's
// format.
QByteArray XlsWorkbookStream(const ExportTable& table) {
    Sheet sheet = ResolveSheet(table);
    std::vector<std::uint16_t> xfs;
    std::vector<std::uint32_t> stringIndexes;
    for (const Sheet::Cell& cell : sheet.cells) {
        const bool text = cell.value.type == SheetValue::Type::Text;
        xfs.push_back(cell.row == 0 ? kHeaderXf : sheet.FormatXf(cell.value.numberFormat));
        // Non-text cells get 0, which Cell ignores.
        stringIndexes.push_back(text ? sheet.StringIndex(cell.value.text) : 0);
    }

    BiffStream out;
    Globals(out, sheet);
    LittleEndian boundSheet;
    boundSheet.U32(0);  // the sheet's offset, patched below
    boundSheet.U8(0);   // visible
    boundSheet.U8(0);   // worksheet
    biff::ShortUnicodeString(boundSheet, SpreadsheetSheetName(table.sheetName));
    // The +4 skips the record header (type and length), pointing at BOUNDSHEET's first payload
    // field, the sheet offset.
    const qsizetype sheetOffsetAt = out.Size() + 4;
    out.Record(record::kBoundSheet, boundSheet);
    out.SharedStrings(sheet.strings, sheet.stringReferences);
    Eof(out);

    // The worksheet's BOF starts at the stream's current end, and that is the offset BOUNDSHEET
    // needs.
    out.PatchU32(sheetOffsetAt, static_cast<std::uint32_t>(out.Size()));
    Bof(out, 0x0010);
    ColumnsAndDimensions(out, table);
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        Cell(out, sheet.cells[i], xfs[i], stringIndexes[i]);
    }
    Window2(out);
    Eof(out);
    return out.Data();
}

}  // namespace kavri::platform
