/*
 * Exercises the database layer's value types through their public behaviour. Money is a
 * fixed-point count of ten-thousandths, Decimal is an exact number that keeps the server's digits,
 * and Date and DateTime accept both the Brazilian and the ISO text forms. The tests also cover the
 * free conversions between the kinds a Value holds (ToText, ToMoney, ToInteger, ToFloat,
 * ToDecimal, ToDate, ToBoolean, ConvertTo), including which inputs throw DatabaseError and what
 * its message says. Table-driven tests wrap each input in SCOPED_TRACE, so a failure names the
 * input that caused it.
 */
#include <gtest/gtest.h>

#include "db/DatabaseError.h"
#include "db/Value.h"

namespace kavri::db {
namespace {

// One parse case: the input text, the expected Scaled() in ten-thousandths (10.50 gives 105000)
// and the expected ToString(), which pads to two decimals and keeps up to four.
struct MoneyCase {
    const char* text;
    std::int64_t scaled;
    const char* shown;
};

TEST(Money, ParsesTheServersForm) {
    // Inputs past the fourth decimal round half away from zero: 0.12345 becomes 1235 and -0.00005
    // becomes -1, shown as -0.0001. A plus sign, a missing fraction and surrounding blanks are all
    // accepted.
    const MoneyCase cases[] = {
        {"10.50", 105000, "10.50"},
        {"-0.01", -100, "-0.01"},
        {"123456789012.99", 1234567890129900, "123456789012.99"},
        {"+1.5", 15000, "1.50"},
        {"0.12345", 1235, "0.1235"},
        {"-0.00005", -1, "-0.0001"},
        {"7", 70000, "7.00"},
        {" 3.1 ", 31000, "3.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = Money::Parse(c.text);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->Scaled(), c.scaled);
        EXPECT_EQ(m->ToString(), c.shown);
    }
}

TEST(Money, RefusesWhatIsNotANumber) {
    // Typed pt-BR forms are the user-interface layer's: here "1.500" would be one and a half.
    for (const char* text : {"", "-", "abc", "1.2.3x", "NaN", "99999999999999999999", "1,5", "1.234,56", "5.", ".5"}) {
        // The twenty nines do not fit a 64-bit count even before scaling, and "5." and ".5" show
        // that digits are required on both sides of the point.
        SCOPED_TRACE(text);
        EXPECT_FALSE(Money::Parse(text).has_value());
    }
}

// Cents() drops two of the four decimals with half-away rounding: 12350 (1.2350) gives 124, 12349
// gives 123, and -12350 mirrors the positive case with -124.
TEST(Money, CentsRoundHalfAwayFromZero) {
    EXPECT_EQ(Money::FromScaled(12350).Cents(), 124);
    EXPECT_EQ(Money::FromScaled(12349).Cents(), 123);
    EXPECT_EQ(Money::FromScaled(-12350).Cents(), -124);
    // Sums stay exact in the scaled form: 10.50 plus -0.01 is 1049 cents.
    EXPECT_EQ((Money::FromCents(1050) + Money::FromCents(-1)).Cents(), 1049);
}

// ToString keeps the given digits apart from a plus sign, leading zeros and the minus of a zero.
// Equality ignores trailing zeros and the sign of zero, so 1.50 equals 1.5.
TEST(Decimal, KeepsTheServersTextAndComparesByValue) {
    const char* exact = "-12345678901234567890.1234567890";
    ASSERT_TRUE(Decimal::Parse(exact).has_value());
    EXPECT_EQ(Decimal::Parse(exact)->ToString(), exact);
    EXPECT_EQ(Decimal::Parse("+007.50")->ToString(), "7.50");
    EXPECT_EQ(Decimal::Parse("-0.00")->ToString(), "0.00");
    EXPECT_EQ(*Decimal::Parse("1.50"), *Decimal::Parse("1.5"));
    EXPECT_EQ(*Decimal::Parse("0"), *Decimal::Parse("-0.000"));
    // As a double, -1.9999999999999999999 would round to -2, and 0.10000000000000000001 to 0.1, so
    // these orderings show the comparison works on the digits themselves.
    EXPECT_LT(*Decimal::Parse("-2"), *Decimal::Parse("-1.9999999999999999999"));
    EXPECT_LT(*Decimal::Parse("99.99"), *Decimal::Parse("100"));
    EXPECT_GT(*Decimal::Parse("0.10000000000000000001"), *Decimal::Parse("0.1"));
    // Exponent notation is refused, as are the forms Money refuses.
    for (const char* text : {"", "-", "1,5", "1.", ".5", "1e5", "NaN", "1.2.3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::Parse(text).has_value());
    }
}

TEST(Decimal, ConvertsToTheOtherNumbers) {
    const Value d = *Decimal::Parse("-1234.56785");
    EXPECT_EQ(ToText(d), "-1234.56785");
    // -1234.56785 rounds half away from zero at the fourth decimal to -1234.5679, hence -12345679;
    // ToInteger gives the nearest whole number, -1235.
    EXPECT_EQ(ToMoney(d).Scaled(), -12345679);
    EXPECT_EQ(ToInteger(d), -1235);
    EXPECT_DOUBLE_EQ(ToFloat(d), -1234.56785);
    // ToDecimal prints without trailing zeros or an exponent: 150 cents become 1.5, and the double
    // 1e20 prints all twenty-one digits.
    EXPECT_EQ(ToDecimal(Value(Money::FromCents(150))).ToString(), "1.5");
    EXPECT_EQ(ToDecimal(Value(std::int64_t{1'000'000'000'000'000})).ToString(), "1000000000000000");
    EXPECT_EQ(ToDecimal(Value(1e20)).ToString(), "100000000000000000000");
    // 1e15 in ten-thousandths is 1e19, past the largest 64-bit integer (about 9.22e18), so the
    // conversion to Money throws.
    EXPECT_THROW(ToMoney(Value(*Decimal::Parse("1000000000000000"))), DatabaseError);
    EXPECT_THROW(ToInteger(Value(*Decimal::Parse("99999999999999999999"))), DatabaseError);
    // SameValue compares across kinds by value: Decimal 2.50 matches 250 cents.
    EXPECT_TRUE(SameValue(Value(*Decimal::Parse("2.50")), Value(Money::FromCents(250))));
}

TEST(Values, ConversionFailuresNameTheKind) {
    // Returns the message of the DatabaseError that ConvertTo throws, or "converted" when nothing
    // is thrown, so a missing failure shows up as a text mismatch.
    auto message = [](const Value& v, FieldType t) {
        try {
            ConvertTo(v, t);
        } catch (const DatabaseError& e) {
            return e.Message();
        }
        return std::string("converted");
    };
    // An Integer target gets its own wording, while Money, Decimal and Float all report a decimal
    // value; each message quotes the input.
    EXPECT_EQ(message(Value(std::string("1.5")), FieldType::Integer), "'1.5' não é um valor inteiro válido");
    EXPECT_EQ(message(Value(std::string("1,5")), FieldType::Money), "'1,5' não é um valor decimal válido");
    EXPECT_EQ(message(Value(std::string("x")), FieldType::Decimal), "'x' não é um valor decimal válido");
    EXPECT_EQ(message(Value(std::string("x")), FieldType::Float), "'x' não é um valor decimal válido");
}

// 2024 is a leap year and 2023 is not. Text trailing after a valid date makes the whole parse
// fail.
TEST(Dates, ParseBothFormsAndRefuseImpossibleDays) {
    EXPECT_EQ(Date::Parse("29/02/2024"), Date::FromYmd(2024, 2, 29));
    EXPECT_EQ(Date::Parse("2024-02-29"), Date::FromYmd(2024, 2, 29));
    EXPECT_FALSE(Date::Parse("29/02/2023").has_value());
    EXPECT_FALSE(Date::Parse("2024-13-01").has_value());
    EXPECT_FALSE(Date::Parse("31/01/2024 x").has_value());
    // FromYmd throws on an impossible day, where Parse returns empty.
    EXPECT_THROW(Date::FromYmd(2023, 2, 29), DatabaseError);
}

TEST(Dates, ArithmeticAndWeekday) {
    const Date d = Date::FromYmd(2024, 12, 31);
    EXPECT_EQ(d.AddDays(1), Date::FromYmd(2025, 1, 1));
    // 366 days back from 2024-12-31 land on the same calendar date because 2024 has a 29 February.
    EXPECT_EQ(d.AddDays(-366), Date::FromYmd(2023, 12, 31));
    EXPECT_EQ(Date::FromYmd(2024, 1, 1).DayOfWeek(), 1);  // a Monday
    // DayOfWeek runs from 1 for Monday to 7 for Sunday, and 2024-01-07 is a Sunday.
    EXPECT_EQ(Date::FromYmd(2024, 1, 7).DayOfWeek(), 7);
    EXPECT_EQ(d.ToString(), "31/12/2024");
    EXPECT_EQ(d.ToIso(), "2024-12-31");
}

TEST(Dates, DateTimeTextAndDifference) {
    // The +03 offset is accepted, but the clock time is kept as written; ToIso shows the fraction
    // with six digits.
    const auto t = DateTime::Parse("2024-01-31 23:59:58.5+03");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ToIso(), "2024-01-31 23:59:58.500000");
    // Two seconds past 23:59:58.5 roll over both the day and the month.
    EXPECT_EQ(t->AddSeconds(2).ToIso(), "2024-02-01 00:00:00.500000");
    // A time given without seconds shows them as 00, and a DateTime built from a Date prints only
    // the date.
    EXPECT_EQ(DateTime::Parse("01/02/2024 10:05")->ToString(), "01/02/2024 10:05:00");
    EXPECT_EQ(DateTime(Date::FromYmd(2024, 2, 1)).ToString(), "01/02/2024");
    const auto a = DateTime::FromParts(2024, 1, 1, 21, 0, 0);
    const auto b = DateTime::FromParts(2024, 1, 2, 0, 0, 0);
    // 21:00 to the next midnight is three hours, counted in microseconds.
    EXPECT_EQ(DateTime::MicrosecondsBetween(a, b), 3LL * 3600 * DateTime::kMicrosPerSecond);
    // Going back 22 hours crosses the year; with no fraction, ToIso omits the microseconds.
    EXPECT_EQ(a.AddSeconds(-22 * 3600).ToIso(), "2023-12-31 23:00:00");
}

// Empty text converts to null whatever the target, Unknown included.
TEST(Values, EmptyTextIsNullForEveryType) {
    for (FieldType t : {FieldType::String, FieldType::Integer, FieldType::Money, FieldType::Date, FieldType::Unknown})
        EXPECT_TRUE(IsNull(ConvertTo(Value(std::string()), t)));
}

TEST(Values, ConversionsBetweenKinds) {
    // Blanks around digits are trimmed, but a comma separator or trailing letters throw.
    EXPECT_EQ(ToInteger(Value(std::string(" 42 "))), 42);
    EXPECT_EQ(ToMoney(Value(std::string("12.34"))), Money::FromCents(1234));
    EXPECT_THROW(ToFloat(Value(std::string("12,34"))), DatabaseError);
    EXPECT_EQ(ToMoney(Value(std::int64_t{3})), Money::FromCents(300));
    // ToText drops trailing zeros: 1250 cents read 12.5 and 4200 cents read 42.
    EXPECT_EQ(ToText(Value(Money::FromCents(1250))), "12.5");
    EXPECT_EQ(ToText(Value(Money::FromCents(4200))), "42");
    // Text dates are day first, so 05/06/2024 is 5 June.
    EXPECT_EQ(ToDate(Value(std::string("05/06/2024"))), Date::FromYmd(2024, 6, 5));
    EXPECT_EQ(ToBoolean(Value(std::string("S"))), true);
    EXPECT_THROW(ToInteger(Value(std::string("12a"))), DatabaseError);
    EXPECT_THROW(ToDate(Value(std::int64_t{1})), DatabaseError);
    // The text "1" is converted to compare with Money, so it equals 100 cents, but the text "a"
    // does not equal a null Value.
    EXPECT_TRUE(SameValue(Value(Money::FromCents(100)), Value(std::string("1"))));
    EXPECT_FALSE(SameValue(Value(std::string("a")), Value{}));
}

}  // namespace
}  // namespace kavri::db
