// pt-BR formats, whatever the machine's locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "ui/Formats.h"

namespace kavri::ui {
namespace {

struct PictureCase {
    const char* picture;
    double value;
    const char* expected;
};

class FormatFloatTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FormatFloatTest, FormatsTheValueByThePicture) {
    // The default locale is set to the C locale, so the dots and commas the cases expect have to
    // come from FormatFloat itself and not from the machine's settings.
    QLocale::setDefault(QLocale::c());
    const auto& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.picture), c.value), QString::fromUtf8(c.expected));
}

// The cases expect the following. 0.005 under ",0.00" rounds up to "0,01". The picture after ';'
// formats negatives, so -1234.5 gives "-1.234,50". "Total:" is kept as literal text before the
// number. "0.##" drops unused decimals, giving "2" for 2 but "2,5" for 2.5. "0" rounds -3.4 to
// "-3", keeping the sign.
INSTANTIATE_TEST_SUITE_P(Pictures, FormatFloatTest,
                         ::testing::Values(PictureCase{",0.00", 1234567.5, "1.234.567,50"},
                                           PictureCase{",0.00", 0.005, "0,01"},
                                           PictureCase{",0.00;-,0.00", -1234.5, "-1.234,50"},
                                           PictureCase{"##,###,##0.00", 0, "0,00"},
                                           PictureCase{"##,###,##0.00", 999, "999,00"},
                                           PictureCase{"Total:,0", 1234, "Total:1.234"},
                                           PictureCase{"Total:,0", 0, "Total:0"},
                                           PictureCase{"0.##", 2.5, "2,5"},
                                           PictureCase{"0.##", 2, "2"},
                                           PictureCase{"0", -3.4, "-3"}));

struct DecimalCase {
    const char* picture;
    const char* number;
    const char* expected;
};

class FormatDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

// Each number reaches FormatDecimal as text rather than as a double. This lets the 20-digit case
// keep every digit, and "...890.125" rounds to "...890,13".
TEST_P(FormatDecimalTest, FormatsExactlyWhateverTheDigits) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatDecimal(QString::fromUtf8(c.picture), c.number), QString::fromUtf8(c.expected));
}

// The cases expect the following. "1.50" under ",0" rounds the half up to "2". "9999.995" carries
// into a new group, "10.000,00". "-0.004" rounds to zero and loses its sign. The picture after ';'
// wraps negatives in parentheses.
INSTANTIATE_TEST_SUITE_P(Numbers, FormatDecimalTest,
                         ::testing::Values(DecimalCase{",0.00", "123456789012.99", "123.456.789.012,99"},
                                           DecimalCase{",0.00", "-0.01", "-0,01"},
                                           DecimalCase{",0.00", "-0.004", "0,00"},
                                           DecimalCase{",0.00", "0", "0,00"},
                                           DecimalCase{",0", "1.50", "2"},
                                           DecimalCase{"0.0", "1.49", "1,5"},
                                           DecimalCase{",0.00;(,0.00)", "-2500.00", "(2.500,00)"},
                                           DecimalCase{",0.00", "9999.995", "10.000,00"},
                                           DecimalCase{",0.00", "12345678901234567890.125", "12.345.678.901.234.567.890,13"},
                                           DecimalCase{"0.0000", "0.00005", "0,0001"},
                                           DecimalCase{"0.##", "4711", "4711"}));

// Dates print as dd/MM/yyyy with zero padding, and ParseDate also reads unpadded "5/3/2024". An
// impossible day such as 31 February gives an invalid QDate, and so does empty text.
TEST(DateFormats, ShortDatesAreDayMonthYear) {
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(ParseDate("5/3/2024"), QDate(2024, 3, 5));
    EXPECT_FALSE(ParseDate("31/02/2024").isValid());
    EXPECT_FALSE(ParseDate("").isValid());
}

struct TypedNumber {
    const char* typed;
    // Each case pairs what the clerk typed with the text ParseNumber must return, with '.' as the
    // decimal point.
    const char* number;  // in the server's form; nullptr: no number
};

TEST(NumberParsing, DotsGroupThousandsAndTheCommaMarksDecimals) {
    // These cases expect the following. "007" keeps its leading zeros. Surrounding spaces are
    // dropped, but an inner space ("1 000") refuses the whole text. Any dot must be followed by a
    // group of exactly three digits. A lone sign, a trailing comma, exponents, letters and
    // non-ASCII digits all give no number.
    const TypedNumber cases[] = {
        {"1.500", "1500"},        {"1.500,5", "1500.5"},  {"12.345.678", "12345678"}, {"1,5", "1.5"},
        {"-0,01", "-0.01"},       {" 7 ", "7"},           {"+1.000", "1000"},         {",5", "0.5"},
        {"1234,56", "1234.56"},   {"007", "007"},
        // A dot never marks decimals: "1.50" or "1234.5" would otherwise be read as a different number.
        {"1.50", nullptr},        {"1.5000", nullptr},    {"1234.567", nullptr},      {".500", nullptr},
        {"1.500.", nullptr},      {"1,500,5", nullptr},   {"5,", nullptr},            {"-", nullptr},
        {"", nullptr},            {"abc", nullptr},       {"12a", nullptr},           {"1 000", nullptr},
        {"1e5", nullptr},         {"--1", nullptr},       {"١٢", nullptr},
    };
    for (const auto& c : cases) {
        // Every failure is labelled with the typed text, because all cases run inside one test.
        SCOPED_TRACE(c.typed);
        const auto number = ParseNumber(QString::fromUtf8(c.typed));
        if (c.number) {
            ASSERT_TRUE(number.has_value());
            EXPECT_EQ(*number, c.number);
        } else {
            // googletest evaluates the streamed message only when the expectation fails. That
            // happens only when a value came back, so *number is read only then.
            EXPECT_FALSE(number.has_value()) << *number;
        }
    }
}

}  // namespace
}  // namespace kavri::ui
