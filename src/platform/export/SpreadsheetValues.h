#pragma once
// What both spreadsheet writers store for a cell, a sheet and a column.

#include "GridExport.h"

namespace kavri::platform {

// A cell as a spreadsheet holds it: dates are numbers with a date format.
struct SheetValue {
    enum class Type { Empty, Text, Number, Boolean };
    Type type = Type::Empty;
    QString text;
    double number = 0.0;
    bool boolean = false;
    // Empty is "General".
    QString numberFormat;
};

SheetValue ToSheetValue(const ExportColumn& column, const ExportCell& cell);

// A grid column's pixel width in characters of the default font (7 pixels
// a digit): as the spreadsheet shows it, and as the files store it, with
// the cell's 5 pixels of padding.
double SpreadsheetColumnWidth(int pixels);
double StoredColumnWidth(int pixels);

// A sheet name the spreadsheets accept.
QString SpreadsheetSheetName(const QString& name);

// Header row plus data rows; throws ExportError beyond the format's limits.
void CheckSheetSize(const ExportTable& table, const QString& path, std::size_t maxRows,
                    std::size_t maxColumns);

}  // namespace kavri::platform
