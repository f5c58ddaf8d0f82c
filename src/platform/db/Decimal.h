#pragma once
// Exact decimal number: numeric columns with more than money's four decimals,
// too many digits for money, or no declared scale. Kept as the server's text,
// so that a value read and written back is the same to the last digit.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kavri::db {

class Decimal {
public:
    Decimal() = default;  // 0
    // The server's form: optional sign, digits, optionally '.' and digits
    // ("-123.4500", "7"). Leading zeros and a plus sign are dropped, trailing
    // decimal zeros kept. nullopt for anything else.
    static std::optional<Decimal> Parse(std::string_view text);

    // The text as parsed (the server's form).
    const std::string& ToString() const { return text_; }
    bool IsNegative() const { return text_.front() == '-'; }
    bool IsZero() const;
    // Digits before and after the point, without the sign.
    std::string_view Integral() const;
    std::string_view Fraction() const;

    // By value: 1.50 equals 1.5.
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    std::string text_ = "0";
};

}  // namespace kavri::db
