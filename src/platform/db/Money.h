#pragma once
// Fixed-point amount with four decimals (numeric columns of one to four
// decimals). Money columns are numeric(.,2); compare them in cents.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavri::db {

class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money FromCents(std::int64_t cents) { return Money(cents * 100); }
    // Ten-thousandths of a unit: FromScaled(12345) is 1.2345.
    static constexpr Money FromScaled(std::int64_t scaled) { return Money(scaled); }
    static constexpr Money FromUnits(std::int64_t units) { return Money(units * kScale); }
    // The server's form only: "1234.5", "-0.01", "7". More than four
    // decimals round half away from zero. Typed pt-BR text is read by the
    // user-interface layer.
    static std::optional<Money> Parse(std::string_view text);

    constexpr std::int64_t Scaled() const { return scaled_; }
    // Rounded half away from zero to whole cents.
    std::int64_t Cents() const;
    Money RoundedToCents() const { return FromCents(Cents()); }
    // Whole units, truncated toward zero.
    constexpr std::int64_t Units() const { return scaled_ / kScale; }
    constexpr bool IsZero() const { return scaled_ == 0; }

    // Dot as decimal separator, at least minDecimals (0..4) and as many more as needed.
    std::string ToString(int minDecimals = 2) const;

    constexpr Money operator-() const { return Money(-scaled_); }
    constexpr Money operator+(Money o) const { return Money(scaled_ + o.scaled_); }
    constexpr Money operator-(Money o) const { return Money(scaled_ - o.scaled_); }
    constexpr Money operator*(std::int64_t n) const { return Money(scaled_ * n); }
    constexpr Money& operator+=(Money o) { scaled_ += o.scaled_; return *this; }
    constexpr Money& operator-=(Money o) { scaled_ -= o.scaled_; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t scaled) : scaled_(scaled) {}
    std::int64_t scaled_ = 0;
};

}  // namespace kavri::db
