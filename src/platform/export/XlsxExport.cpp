// The open-XML spreadsheet through libxlsxwriter.
#include <xlsxwriter.h>

#include <QFile>
#include <QHash>
#include <memory>

#include "GridExport.h"
#include "SpreadsheetValues.h"
#include "StagedFile.h"

namespace kavri::platform {

namespace {

constexpr std::size_t kMaxRows = 1'048'576;
constexpr std::size_t kMaxColumns = 16'384;

struct WorkbookDeleter {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookDeleter>;

// Throws ExportError, naming the path and libxlsxwriter's message for the error code.
[[noreturn]] void Fail(const QString& path, lxw_error error) {
    throw ExportError(WriteFailure(path, QString::fromUtf8(lxw_strerror(error))).toStdString());
}

void Check(const QString& path, lxw_error error) {
    if (error != LXW_NO_ERROR) {
        Fail(path, error);
    }
}

// One format object per number format, made on first use.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    // An empty format returns null, so the cell is written unformatted. operator[] inserts a null
    // entry on first lookup, which is then filled, so each distinct format adds exactly one format
    // to the workbook.
    lxw_format* For(const QString& numberFormat) {
        if (numberFormat.isEmpty()) {
            return nullptr;
        }
        lxw_format*& format = byNumberFormat_[numberFormat];
        if (format == nullptr) {
            format = workbook_add_format(workbook_);
            format_set_num_format(format, numberFormat.toUtf8().constData());
        }
        return format;
    }

private:
    lxw_workbook* workbook_;
    QHash<QString, lxw_format*> byNumberFormat_;
};

// Empty values write nothing, while text and booleans go unformatted. Any library error throws
// through Check, leaving the rest of the sheet unwritten.
void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const SheetValue& value,
               Formats& formats, const QString& path) {
    switch (value.type) {
        case SheetValue::Type::Empty:
            return;
        case SheetValue::Type::Text:
            // The temporary UTF-8 array lives until the end of the full expression, so the pointer
            // stays valid during the call.
            Check(path, worksheet_write_string(sheet, row, col, value.text.toUtf8().constData(),
                                               nullptr));
            return;
        case SheetValue::Type::Number:
            Check(path, worksheet_write_number(sheet, row, col, value.number,
                                               formats.For(value.numberFormat)));
            return;
        case SheetValue::Type::Boolean:
            Check(path, worksheet_write_boolean(sheet, row, col, value.boolean ? 1 : 0, nullptr));
            return;
    }
}

}  // namespace

void ExportToXlsx(const ExportTable& table, const QString& path) {
    CheckSheetSize(table, path, kMaxRows, kMaxColumns);
    // The library writes straight to the staged temporary path, encoded as a local file name.
    StagedFile staged(path);
    WorkbookPtr workbook(workbook_new(QFile::encodeName(staged.TempPath()).constData()));
    // Only null comes back here, so it is reported as an allocation failure.
    if (!workbook) {
        Fail(path, LXW_ERROR_MEMORY_MALLOC_FAILED);
    }
    lxw_worksheet* sheet = workbook_add_worksheet(
        workbook.get(), SpreadsheetSheetName(table.sheetName).toUtf8().constData());
    if (sheet == nullptr) {
        // A null sheet carries no error code, so it is reported as the sheet-name error.
        Fail(path, LXW_ERROR_SHEETNAME_ALREADY_USED);
    }
    // One bold format is shared by every caption cell in row 0.
    lxw_format* header = workbook_add_format(workbook.get());
    format_set_bold(header);
    Formats formats(workbook.get());

    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const ExportColumn& column = table.columns[c];
        const auto col = static_cast<lxw_col_t>(c);
        // libxlsxwriter takes the width as shown and adds the padding.
        Check(path,
              worksheet_set_column(sheet, col, col, SpreadsheetColumnWidth(column.width), nullptr));
        Check(path,
              worksheet_write_string(sheet, 0, col, column.caption.toUtf8().constData(), header));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<ExportCell>& cells = table.rows[r];
        for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
            // Row r + 1, because the captions occupy row 0, and cells past the column count are
            // dropped.
            WriteCell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c),
                      ToSheetValue(table.columns[c], cells[c]), formats, path);
        }
    }
    // workbook_close frees the workbook whatever it returns.
    Check(path, workbook_close(workbook.release()));
    // Reached only when workbook_close returned no error. The pointer was released into that call,
    // so WorkbookDeleter does not free it a second time.
    staged.Commit();
}

}  // namespace kavri::platform
