// The binary spreadsheet: our BIFF8 workbook in a compound file.
#include <QFile>

#include "CompoundFile.h"
#include "GridExport.h"
#include "SpreadsheetValues.h"
#include "StagedFile.h"
#include "XlsWorkbook.h"

namespace kavri::platform {

void ExportToXls(const ExportTable& table, const QString& path) {
    CheckSheetSize(table, path, kXlsMaxRows, kXlsMaxColumns);
    // The whole compound file is built in memory before StagedFile is made, so a table that fails
    // the size check never creates a temporary file.
    const QByteArray file =
        CompoundFileWithStream(QStringLiteral("Workbook"), XlsWorkbookStream(table));
    StagedFile staged(path);
    QFile out(staged.TempPath());
    // A short write fails as well as a failed open or flush; the target changes only through
    // Commit.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size() ||
        !out.flush()) {
        throw ExportError(WriteFailure(path, out.errorString()).toStdString());
    }
    out.close();
    staged.Commit();
}

}  // namespace kavri::platform
