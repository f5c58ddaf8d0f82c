#pragma once
// A spreadsheet file as an independent reader (read_spreadsheet.py) sees it.

#include <QJsonValue>
#include <QString>
#include <optional>
#include <vector>

namespace kavri::test {

struct ReadCell {
    QString type;  // "text", "number", "date" (ISO text), "bool"
    QJsonValue value;
    QString format;
    bool bold = false;
};

struct ReadSheet {
    QString name;
    // Stored column widths, in characters; 0 where none is stored.
    std::vector<double> widths;
    std::vector<std::vector<std::optional<ReadCell>>> rows;

    // Empty beyond the rows and columns read.
    std::optional<ReadCell> At(std::size_t row, std::size_t col) const;
};

// Throws std::runtime_error with the reader's own message when it fails.
ReadSheet ReadSpreadsheet(const QString& path);

}  // namespace kavri::test
