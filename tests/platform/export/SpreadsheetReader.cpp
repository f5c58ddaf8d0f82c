/*
 * Reads a spreadsheet back by running an external Python reader on the file and parsing the JSON
 * it prints. The interpreter and script paths come from the KAVRI_SPREADSHEET_PYTHON and
 * KAVRI_READ_SPREADSHEET_SCRIPT build definitions. The JSON's sheet name, widths and rows of cells
 * fill a ReadSheet, and its At method gives bounds-checked access.
 */
#include "SpreadsheetReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <stdexcept>

namespace kavri::test {

// Rows may differ in length, so both indexes are checked; an index in range can still hold an
// empty cell.
std::optional<ReadCell> ReadSheet::At(std::size_t row, std::size_t col) const {
    if (row >= rows.size() || col >= rows[row].size()) {
        return std::nullopt;
    }
    return rows[row][col];
}

ReadSheet ReadSpreadsheet(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral(KAVRI_SPREADSHEET_PYTHON),
                 {QStringLiteral(KAVRI_READ_SPREADSHEET_SCRIPT), path});
    // waitForFinished(-1) waits with no timeout; a crash or a nonzero exit code throws, carrying
    // the reader's stderr.
    if (!reader.waitForFinished(-1) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        throw std::runtime_error("reader failed on " + path.toStdString() + ": " +
                                 reader.readAllStandardError().toStdString());
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error);
    // fromJson returns a null document when parsing fails, and error then holds the reason.
    if (document.isNull()) {
        throw std::runtime_error("reader output is not JSON: " + error.errorString().toStdString());
    }
    ReadSheet sheet;
    sheet.name = document[QStringLiteral("sheet")].toString();
    for (const QJsonValue width : document[QStringLiteral("widths")].toArray()) {
        sheet.widths.push_back(width.toDouble());
    }
    for (const QJsonValue row : document[QStringLiteral("rows")].toArray()) {
        std::vector<std::optional<ReadCell>>& cells = sheet.rows.emplace_back();
        for (const QJsonValue cell : row.toArray()) {
            // A JSON null stands for an empty cell and keeps its column position.
            if (cell.isNull()) {
                cells.emplace_back();
                continue;
            }
            const QJsonObject object = cell.toObject();
            // The keys t, v, f and b hold type, value, format and bold; a missing key yields an
            // empty string or false.
            cells.push_back(ReadCell{
                object[QStringLiteral("t")].toString(), object[QStringLiteral("v")],
                object[QStringLiteral("f")].toString(), object[QStringLiteral("b")].toBool()});
        }
    }
    return sheet;
}

}  // namespace kavri::test
