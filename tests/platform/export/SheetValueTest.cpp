// What a grid cell becomes in the spreadsheet: number formats translated
// from the grid's display formats, and dates as 1900-system serials.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SpreadsheetValues.h"

namespace kavri::platform {
namespace {

// Caption and width play no part in these tests; only the kind and the display format matter.
ExportColumn Column(ExportKind kind, const char* displayFormat = "") {
    return {QStringLiteral("c"), kind, QString::fromUtf8(displayFormat), 64};
}

// A leading comma means digit grouping (",0.00" becomes "#,##0.00"), and spreadsheet-style formats
// pass unchanged. Each ";" section is translated on its own, a single-quoted literal becomes a
// double-quoted one, "000000," becomes "000,000", "nn" becomes "mm" and "ampm" becomes "AM/PM".
TEST(SheetValueTest, NumberFormatsFollowTheGridsDisplayFormat) {
    const struct {
        ExportColumn column;
        ExportCell cell;
        const char* format;
    } cases[] = {
        {Column(ExportKind::Money), ExportMoney{1}, "#,##0.00"},
        {Column(ExportKind::Money, ",0.00"), ExportMoney{1}, "#,##0.00"},
        {Column(ExportKind::Money, "#,##0.00"), ExportMoney{1}, "#,##0.00"},
        {Column(ExportKind::Money, "0.00"), ExportMoney{1}, "0.00"},
        {Column(ExportKind::Money, ",0.00;-,0.00"), ExportMoney{1}, "#,##0.00;-#,##0.00"},
        {Column(ExportKind::Money, "'R$ ',0.00"), ExportMoney{1}, "\"R$ \"#,##0.00"},
        {Column(ExportKind::Integer, ",0"), std::int64_t{1}, "#,##0"},
        {Column(ExportKind::Integer, "000000,"), std::int64_t{1}, "000,000"},
        {Column(ExportKind::Integer), std::int64_t{1}, ""},
        {Column(ExportKind::Decimal, ",0.0000"), 1.5, "#,##0.0000"},
        {Column(ExportKind::Date), QDate(2026, 1, 2), "dd/mm/yyyy"},
        {Column(ExportKind::DateTime), QDateTime(QDate(2026, 1, 2), QTime(3, 4)),
         "dd/mm/yyyy hh:mm:ss"},
        {Column(ExportKind::DateTime, "dd/mm/yyyy hh:nn"),
         QDateTime(QDate(2026, 1, 2), QTime(3, 4)), "dd/mm/yyyy hh:mm"},
        {Column(ExportKind::Date, "dd/mm/yy ampm"), QDate(2026, 1, 2), "dd/mm/yy AM/PM"},
        // A cell of another kind than its column keeps its own default.
        {Column(ExportKind::Text), ExportMoney{1}, "#,##0.00"},
        {Column(ExportKind::Text), QDate(2026, 1, 2), "dd/mm/yyyy"},
        {Column(ExportKind::Date, "dd/mm/yyyy"), ExportMoney{1}, "#,##0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column.displayFormat.toStdString() + " -> " + c.format);
        // Without a grid format, an Integer cell gets an empty format, while Date and DateTime
        // cells default to dd/mm/yyyy and dd/mm/yyyy hh:mm:ss.
        const SheetValue value = ToSheetValue(c.column, c.cell);
        // Every case here, dates included, is written as a number.
        EXPECT_EQ(value.type, SheetValue::Type::Number);
        EXPECT_EQ(value.numberFormat, QString::fromUtf8(c.format));
    }
}

// 1900 counts a 29 February that never was: serial 60 is skipped.
TEST(SheetValueTest, DatesAreSerialsOfThe1900System) {
    // The serial counts days, with the time of day as the fraction: 18:00 is 0.75 of a day, so 15
    // December 2026 at 18:00 is 46371.75.
    const struct {
        QDate date;
        QTime time;
        double serial;
    } cases[] = {
        {QDate(1900, 1, 1), QTime(0, 0), 1},           {QDate(1900, 2, 28), QTime(0, 0), 59},
        {QDate(1900, 3, 1), QTime(0, 0), 61},          {QDate(2026, 12, 15), QTime(0, 0), 46371},
        {QDate(2026, 12, 15), QTime(18, 0), 46371.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // The column kind is fixed as DateTime; the date-only rows use midnight, so they test the
        // day count alone.
        const SheetValue value =
            ToSheetValue(Column(ExportKind::DateTime), QDateTime(c.date, c.time));
        EXPECT_EQ(value.type, SheetValue::Type::Number);
        EXPECT_DOUBLE_EQ(value.number, c.serial);
    }
}

TEST(SheetValueTest, WhatNoNumberCanHoldIsTextOrEmpty) {
    const struct {
        const char* what;
        ExportCell cell;
        SheetValue::Type type;
        const char* text;
    } cases[] = {
        {"before 1900", QDate(1899, 12, 31), SheetValue::Type::Text, "31/12/1899"},
        {"date and time before 1900", QDateTime(QDate(1850, 5, 6), QTime(7, 8, 9)),
         SheetValue::Type::Text, "06/05/1850 07:08:09"},
        {"null date", QDate(), SheetValue::Type::Empty, ""},
        {"null date and time", QDateTime(), SheetValue::Type::Empty, ""},
        {"not a number", std::nan(""), SheetValue::Type::Empty, ""},
        {"infinity", std::numeric_limits<double>::infinity(), SheetValue::Type::Empty, ""},
        {"empty text", QString(), SheetValue::Type::Empty, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The column is a Date column in every case, so the cell's own kind decides. Dates before
        // 1900 become Brazilian-form text, while null dates, NaN, infinity and empty text become
        // empty cells.
        const SheetValue value = ToSheetValue(Column(ExportKind::Date), c.cell);
        EXPECT_EQ(value.type, c.type);
        EXPECT_EQ(value.text, QString::fromUtf8(c.text));
    }
}

TEST(SheetValueTest, MoneyIsCentsOverAHundred) {
    for (const std::int64_t cents :
         {std::int64_t{0}, std::int64_t{-4599}, std::int64_t{123456789012}}) {
        // The number must equal cents divided by 100.0, so -4599 gives -45.99.
        EXPECT_EQ(ToSheetValue(Column(ExportKind::Money), ExportMoney{cents}).number,
                  static_cast<double>(cents) / 100.0);
    }
}

TEST(SheetValueTest, SheetNamesTheSpreadsheetsAccept) {
    const struct {
        const char* name;
        const char* sheet;
    } cases[] = {
        {"Títulos a Pagar", "Títulos a Pagar"},
        {"a/b\\c:d*e?f[g]h", "a_b_c_d_e_f_g_h"},
        {"'Plano'", "Plano"},
        {"", "Plan1"},
        {"  ", "Plan1"},
        {"Listagem de títulos a pagar por fornecedor", "Listagem de títulos a pagar por"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpreadsheetSheetName(QString::fromUtf8(c.name)), QString::fromUtf8(c.sheet))
            << c.name;
    }
}

}  // namespace
}  // namespace kavri::platform
