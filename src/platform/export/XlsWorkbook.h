#pragma once
// The BIFF8 Workbook stream of a one-sheet binary spreadsheet.

#include <QByteArray>

#include "GridExport.h"

namespace kavri::platform {

inline constexpr std::size_t kXlsMaxRows = 65'536;
inline constexpr std::size_t kXlsMaxColumns = 256;

// The table must fit kXlsMaxRows (header row included) and kXlsMaxColumns.
QByteArray XlsWorkbookStream(const ExportTable& table);

}  // namespace kavri::platform
