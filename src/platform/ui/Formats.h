#pragma once
// pt-BR formats of the library, fixed in code whatever the machine's locale:
// decimal comma, "." between thousands, short dates "dd/mm/yyyy".
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>

namespace kavri::ui {

QLocale ptBR();

inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar ThousandSeparator = u'.';
inline constexpr const char* ShortDateFormat = "dd/MM/yyyy";

// Delphi-style numeric pictures: ",0.00", ",0.00;-,0.00", "##,###,##0.00",
// "Total:,0". A ',' before the decimal point asks for digit grouping; the
// digits after '.' give the decimals ('0' always shown, '#' when not zero);
// text before the first digit placeholder is kept as is; a second section
// after ';' is the picture of negative values.
QString FormatFloat(const QString& picture, double value);
// Money held in cents, formatted without passing through double.
QString FormatCents(const QString& picture, std::int64_t cents);

QString FormatDate(const QDate& date);
QString FormatDateTime(const QDateTime& dateTime);
// Parses "dd/mm/yyyy" (also "d/m/yyyy"); an invalid date when it is not one.
QDate ParseDate(const QString& text);
// Parses a number typed with the decimal comma (points between thousands allowed).
bool ParseNumber(const QString& text, double& value);

}  // namespace kavri::ui
