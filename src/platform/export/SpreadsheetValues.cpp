/*
 * Turns grid cells and column settings into what the spreadsheet writers store. ToSheetValue
 * dispatches each cell through CellVisitor, which picks a SheetValue type and a number format. The
 * format comes from the column's grid format, rewritten into spreadsheet syntax by NumericFormat
 * or DateFormat, or from a kind's default when the cell's kind does not match the column's. Dates
 * become serial numbers of the 1900 date system. The remaining functions convert column widths,
 * clean sheet names and reject tables over a format's size.
 */
#include "SpreadsheetValues.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "StagedFile.h"

namespace kavri::platform {

namespace {

// Single-quoted literals of the grid's formats become double-quoted ones;
// `transform` rewrites the characters outside literals.
template <typename Transform>
QString RewriteOutsideLiterals(const QString& format, Transform transform) {
    // quote holds the open literal's delimiter and is null outside a literal; only the same
    // character closes it.
    QString out;
    QChar quote;
    for (const QChar ch : format) {
        if (!quote.isNull()) {
            out += ch == quote ? QChar(u'"') : ch;
            if (ch == quote) {
                quote = QChar();
            }
        } else if (ch == u'"' || ch == u'\'') {
            quote = ch;
            // Both kinds of delimiter come out as a double quote.
            out += u'"';
        } else {
            out += transform(ch);
        }
    }
    // An unclosed literal is closed at the end, so 0.00' un becomes 0.00" un".
    if (!quote.isNull()) {
        out += u'"';
    }
    return out;
}

// The grid turns on digit grouping with a comma anywhere in the section;
// the spreadsheet wants it between the integer digit placeholders.
QString NumericSection(const QString& section) {
    bool grouping = false;
    // The first pass drops every comma outside literals and notes whether there was one.
    QString out = RewriteOutsideLiterals(section, [&grouping](QChar ch) {
        if (ch == u',') {
            grouping = true;
            return QString();
        }
        return QString(ch);
    });
    if (!grouping) {
        return out;
    }
    bool inLiteral = false;
    qsizetype start = -1;
    qsizetype end = out.size();
    // Finds the first run of 0 and # outside literals: start is its first index and end the index
    // just after it.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar ch = out[i];
        if (ch == u'"') {
            inLiteral = !inLiteral;
        }
        const bool placeholder = !inLiteral && (ch == u'0' || ch == u'#');
        if (start < 0 && placeholder) {
            start = i;
        } else if (start >= 0 && !placeholder) {
            end = i;
            break;
        }
    }
    if (start < 0) {
        return out;
    }
    QString digits = out.mid(start, end - start);
    // Pads the run to four placeholders so the comma has three digits after it. Example: ,0.00
    // becomes 0.00, the run 0 is padded to ###0 and grouped as #,##0, giving #,##0.00.
    if (digits.size() < 4) {
        digits.prepend(QString(4 - digits.size(), u'#'));
    }
    digits.insert(digits.size() - 3, u',');
    return out.left(start) + digits + out.mid(end);
}

QString NumericFormat(const QString& format) {
    // Each section split off by ; is rewritten on its own, so each keeps its own grouping.
    QStringList sections = format.split(u';');
    for (QString& section : sections) {
        section = NumericSection(section);
    }
    return sections.join(u';');
}

// The grid writes minutes as "n", milliseconds as "z" and "ampm".
QString DateFormat(const QString& format) {
    QString out = RewriteOutsideLiterals(format, [](QChar ch) {
        if (ch == u'n' || ch == u'N') {
            return QString(u'm');
        }
        if (ch == u'z' || ch == u'Z') {
            return QString(u'0');
        }
        return QString(ch);
    });
    // The replacement runs after the character pass, over the whole result.
    return out.replace(QStringLiteral("ampm"), QStringLiteral("AM/PM"), Qt::CaseInsensitive);
}

QString SpreadsheetNumberFormat(const ExportColumn& column) {
    const QString format = column.displayFormat.trimmed();
    switch (column.kind) {
        case ExportKind::Money:
            // Money defaults to grouped two decimals, Integer and Decimal default to General, and
            // Text and Boolean are always General.
            return format.isEmpty() ? QStringLiteral("#,##0.00") : NumericFormat(format);
        case ExportKind::Integer:
        case ExportKind::Decimal:
            return format.isEmpty() ? QString() : NumericFormat(format);
        case ExportKind::Date:
            return format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : DateFormat(format);
        case ExportKind::DateTime:
            return format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : DateFormat(format);
        case ExportKind::Text:
        case ExportKind::Boolean:
            break;
    }
    return {};
}

// Serial day number of the 1900 date system (fraction = time of day);
// none before 1900-01-01, which that system cannot hold.
std::optional<double> SpreadsheetSerial(const QDate& date, const QTime& time) {
    // The 1900 system counts a 29 February 1900 that never was.
    const QDate firstDay(1900, 1, 1);
    const QDate afterFakeLeapDay(1900, 3, 1);
    if (!date.isValid() || date < firstDay) {
        return std::nullopt;
    }
    // Dates before 1 March count from 31 December 1899 and later ones from 30 December, so 1
    // January gives 1, 28 February gives 59 and 1 March gives 61, skipping the serial of the day
    // that never was.
    const QDate epoch = date < afterFakeLeapDay ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    // A time of 12:00 adds 0.5.
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / 86'400'000.0 : 0.0;
    return static_cast<double>(epoch.daysTo(date)) + fraction;
}

// Dates go by the column's format when the column holds dates, numbers by
// it when the column holds numbers; otherwise by their own kind's default.
QString CellNumberFormat(const ExportColumn& column, ExportKind cellKind) {
    const auto group = [](ExportKind kind) {
        switch (kind) {
            case ExportKind::Integer:
            case ExportKind::Money:
            case ExportKind::Decimal:
                return 1;
            case ExportKind::Date:
            case ExportKind::DateTime:
                return 2;
            case ExportKind::Text:
            case ExportKind::Boolean:
                break;
        }
        return 0;
    };
    // Kinds fall into three groups: numbers, dates and the rest. Example: an Integer cell in a
    // Money column takes the column's format, while a Date cell in a Text column takes dd/mm/yyyy.
    if (group(column.kind) == group(cellKind)) {
        return SpreadsheetNumberFormat(column);
    }
    ExportColumn natural;
    natural.kind = cellKind;
    return SpreadsheetNumberFormat(natural);
}

SheetValue Text(const QString& text) {
    // The spreadsheets hold at most 32,767 characters in a cell.
    constexpr qsizetype kMaxCellText = 32'767;
    SheetValue value;
    if (!text.isEmpty()) {
        value.type = SheetValue::Type::Text;
        // An empty text stays an Empty cell; the limit counts UTF-16 code units.
        value.text = text.left(kMaxCellText);
    }
    return value;
}

SheetValue Number(double number, QString format) {
    SheetValue value;
    value.type = SheetValue::Type::Number;
    value.number = number;
    value.numberFormat = std::move(format);
    return value;
}

SheetValue DateValue(const ExportColumn& column, const QDate& date, const QTime& time,
                     ExportKind kind) {
    if (!date.isValid()) {
        return {};
    }
    // A date before 1900 is written as text in the default form instead.
    if (const std::optional<double> serial = SpreadsheetSerial(date, time)) {
        return Number(*serial, CellNumberFormat(column, kind));
    }
    return Text(kind == ExportKind::Date
                    ? date.toString(QStringLiteral("dd/MM/yyyy"))
                    : QDateTime(date, time).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

struct CellVisitor {
    // Refers to the caller's column, so a visitor must not outlive it.
    const ExportColumn& column;

    SheetValue operator()(std::monostate) const { return {}; }
    SheetValue operator()(const QString& text) const { return Text(text); }
    SheetValue operator()(std::int64_t number) const {
        return Number(static_cast<double>(number), CellNumberFormat(column, ExportKind::Integer));
    }
    SheetValue operator()(ExportMoney money) const {
        // The spreadsheet stores doubles; cents convert exactly up to 2^53.
        return Number(static_cast<double>(money.cents) / 100.0,
                      CellNumberFormat(column, ExportKind::Money));
    }
    SheetValue operator()(double number) const {
        // No spreadsheet cell holds a NaN or an infinity.
        if (!std::isfinite(number)) {
            return {};
        }
        // A plain double is formatted as a Decimal.
        return Number(number, CellNumberFormat(column, ExportKind::Decimal));
    }
    SheetValue operator()(const QDate& date) const {
        // A date alone is taken as midnight, so its serial has no fraction.
        return DateValue(column, date, QTime(0, 0), ExportKind::Date);
    }
    SheetValue operator()(const QDateTime& moment) const {
        // An invalid moment gives an empty cell; a valid one can still fall before 1900 and become
        // text.
        return moment.isValid()
                   ? DateValue(column, moment.date(), moment.time(), ExportKind::DateTime)
                   : SheetValue{};
    }
    SheetValue operator()(bool flag) const {
        SheetValue value;
        value.type = SheetValue::Type::Boolean;
        value.boolean = flag;
        return value;
    }
};

}  // namespace

SheetValue ToSheetValue(const ExportColumn& column, const ExportCell& cell) {
    return std::visit(CellVisitor{column}, cell);
}

namespace {
constexpr double kDigitPixels = 7.0;
constexpr double kPaddingPixels = 5.0;
constexpr double kMaxColumnWidth = 255.0;
}  // namespace

double SpreadsheetColumnWidth(int pixels) {
    // Subtracts the padding before dividing: 64 pixels give (64 - 5) / 7 = 8.43 characters.
    // Negative results clamp to 0 and large ones to 255.
    return std::clamp((pixels - kPaddingPixels) / kDigitPixels, 0.0, kMaxColumnWidth);
}

double StoredColumnWidth(int pixels) {
    // Keeps the padding: 64 pixels give 9.14.
    return std::clamp(pixels / kDigitPixels, 0.0, kMaxColumnWidth);
}

QString SpreadsheetSheetName(const QString& name) {
    constexpr qsizetype kMaxSheetName = 31;
    QString clean;
    for (const QChar ch : name) {
        // Characters the spreadsheets reject in sheet names become underscores.
        clean += QStringLiteral("[]:*?/\\").contains(ch) ? QChar(u'_') : ch;
    }
    // The name is cut to 31 characters before trimming, so the result can be shorter.
    clean = clean.left(kMaxSheetName).trimmed();
    // Every leading and trailing apostrophe is stripped. Example: 'Vendas:Total' becomes
    // Vendas_Total.
    while (clean.startsWith(u'\'') || clean.endsWith(u'\'')) {
        clean = clean.startsWith(u'\'') ? clean.mid(1) : clean.chopped(1);
    }
    return clean.isEmpty() ? QStringLiteral("Plan1") : clean;
}

void CheckSheetSize(const ExportTable& table, const QString& path, std::size_t maxRows,
                    std::size_t maxColumns) {
    // The +1 counts the header row, so a table with exactly maxRows data rows already fails.
    if (table.rows.size() + 1 > maxRows || table.columns.size() > maxColumns) {
        // The limits print with pt-BR grouping, so 65536 appears as 65.536.
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        const QString reason = QStringLiteral("o formato comporta no máximo %1 linhas e %2 colunas")
                                   .arg(brazil.toString(static_cast<qulonglong>(maxRows)),
                                        brazil.toString(static_cast<qulonglong>(maxColumns)));
        throw ExportError(WriteFailure(path, reason).toStdString());
    }
}

}  // namespace kavri::platform
