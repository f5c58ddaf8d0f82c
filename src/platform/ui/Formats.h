#pragma once
// pt-BR formats of the library, fixed in code whatever the machine's locale:
// decimal comma, "." between thousands, short dates "dd/mm/yyyy".
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kavri::ui {

QLocale ptBR();

inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar ThousandSeparator = u'.';
inline constexpr const char* ShortDateFormat = "dd/MM/yyyy";

// Numeric pictures of digit placeholders, grouping and decimal point, with
// literal text and an optional negative section: ",0.00", ",0.00;-,0.00",
// "##,###,##0.00", "Total:,0". A ',' before the decimal point asks for digit grouping; the
// digits after '.' give the decimals ('0' always shown, '#' when not zero);
// text before the first digit placeholder is kept as is; a second section
// after ';' is the picture of negative values.
QString FormatFloat(const QString& picture, double value);
// A number in the server's form ("-1234.5678", any number of digits),
// formatted without passing through double; rounds half away from zero.
QString FormatDecimal(const QString& picture, std::string_view number);

QString FormatDate(const QDate& date);
QString FormatDateTime(const QDateTime& dateTime);
// Parses "dd/mm/yyyy" (also "d/m/yyyy"); an invalid date when it is not one.
QDate ParseDate(const QString& text);
// The one reading of a typed number: optional sign, digits, "." only between
// groups of three digits, "," before the decimals ("1.500" is 1500,
// "1.500,5" and ",5" read; "1.50", "1234.5" and "5," are no numbers, since a
// dot never marks decimals here). The number in the server's form ("1500.5"),
// nullopt when the text is no number.
std::optional<std::string> ParseNumber(const QString& text);

}  // namespace kavri::ui
