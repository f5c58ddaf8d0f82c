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
    QLocale::setDefault(QLocale::c());
    const auto& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.picture), c.value), QString::fromUtf8(c.expected));
}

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

struct CentsCase {
    const char* picture;
    std::int64_t cents;
    const char* expected;
};

class FormatCentsTest : public ::testing::TestWithParam<CentsCase> {};

TEST_P(FormatCentsTest, FormatsMoneyExactly) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatCents(QString::fromUtf8(c.picture), c.cents), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Money, FormatCentsTest,
                         ::testing::Values(CentsCase{",0.00", 12345678901299, "123.456.789.012,99"},
                                           CentsCase{",0.00", -1, "-0,01"},
                                           CentsCase{",0.00", 0, "0,00"},
                                           CentsCase{",0", 150, "2"},
                                           CentsCase{"0.0", 149, "1,5"},
                                           CentsCase{",0.00;(,0.00)", -250000, "(2.500,00)"}));

TEST(DateFormats, ShortDatesAreDayMonthYear) {
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(ParseDate("5/3/2024"), QDate(2024, 3, 5));
    EXPECT_FALSE(ParseDate("31/02/2024").isValid());
    EXPECT_FALSE(ParseDate("").isValid());
}

TEST(NumberParsing, TakesTheDecimalCommaAndGrouping) {
    double v = 0;
    ASSERT_TRUE(ParseNumber("1.234,56", v));
    EXPECT_DOUBLE_EQ(v, 1234.56);
    EXPECT_FALSE(ParseNumber("12a", v));
}

}  // namespace
}  // namespace kavri::ui
