#pragma once
// A grid's contents in a neutral form, and its export to spreadsheet files.
// The grid fills an ExportTable with all its rows (groups expanded); the
// writers keep its formats: money and numbers as numbers, dates as date
// cells, texts as texts, empty cells empty.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

namespace kavri::platform {

enum class ExportKind { Text, Integer, Money, Decimal, Date, DateTime, Boolean };

// Money stays fixed-point up to the writer.
struct ExportMoney {
    std::int64_t cents = 0;
};

// std::monostate is an empty cell.
using ExportCell = std::variant<std::monostate, QString, std::int64_t, ExportMoney, double, QDate,
                                QDateTime, bool>;

struct ExportColumn {
    QString caption;
    ExportKind kind = ExportKind::Text;
    // The grid's display format (",0.00", "dd/mm/yyyy", "dd/mm/yyyy hh:nn");
    // empty takes the kind's default.
    QString displayFormat;
    // The grid column's width in pixels.
    int width = 64;
};

struct ExportTable {
    QString sheetName = QStringLiteral("Plan1");
    std::vector<ExportColumn> columns;
    // Each row holds at most one cell per column; missing cells are empty.
    std::vector<std::vector<ExportCell>> rows;
};

// Failure to write the file; what() is the message for the user.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both write the whole file or leave the target untouched; throw ExportError.
void ExportToXlsx(const ExportTable& table, const QString& path);
void ExportToXls(const ExportTable& table, const QString& path);

}  // namespace kavri::platform
