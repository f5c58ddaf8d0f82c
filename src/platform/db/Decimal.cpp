/*
 * Parses and compares exact decimals kept as the server's text. Parse trims spaces, takes an
 * optional sign, needs digits on both sides of an optional point, and drops leading integral zeros
 * and the sign of a zero. The compare helpers below depend on that form: no leading zeros and
 * never a negative zero.
 */
#include "db/Decimal.h"

#include <algorithm>

namespace kavri::db {

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view WithoutTrailingZeros(std::string_view s) {
    while (!s.empty() && s.back() == '0') s.remove_suffix(1);
    return s;
}

// Magnitudes compared digit by digit; both integral parts carry no leading zeros.
std::strong_ordering CompareMagnitude(const Decimal& a, const Decimal& b) {
    // With no leading zeros, the longer integral part is the larger number, as 100 is larger than
    // 99.
    if (a.Integral().size() != b.Integral().size()) return a.Integral().size() <=> b.Integral().size();
    if (auto c = a.Integral().compare(b.Integral()); c != 0) return c <=> 0;
    // With trailing zeros stripped, fractions compare as plain strings because both start at the
    // point. For example 0.5 against 0.45 compares "5" with "45", and "5" is greater.
    const auto fa = WithoutTrailingZeros(a.Fraction());
    const auto fb = WithoutTrailingZeros(b.Fraction());
    return fa.compare(fb) <=> 0;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    std::string_view integral = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // An empty side fails AllDigits, so ".5", "5." and "." are rejected. A second point left
    // inside the fraction is rejected too.
    if (!AllDigits(integral) || (point != std::string_view::npos && !AllDigits(fraction))) return std::nullopt;
    while (integral.size() > 1 && integral.front() == '0') integral.remove_prefix(1);
    Decimal d;
    d.text_.reserve(1 + integral.size() + 1 + fraction.size());
    d.text_.assign(negative ? "-" : "").append(integral);
    if (point != std::string_view::npos) d.text_.append(1, '.').append(fraction);
    // For example "-0.00" becomes "0.00", so zero is never negative and equals "0".
    if (negative && d.IsZero()) d.text_.erase(0, 1);
    return d;
}

bool Decimal::IsZero() const {
    return Integral() == "0" && WithoutTrailingZeros(Fraction()).empty();
}

std::string_view Decimal::Integral() const {
    std::string_view s = text_;
    if (IsNegative()) s.remove_prefix(1);
    return s.substr(0, s.find('.'));
}

std::string_view Decimal::Fraction() const {
    const auto point = text_.find('.');
    return point == std::string::npos ? std::string_view() : std::string_view(text_).substr(point + 1);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    if (IsNegative() != other.IsNegative()) return IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    const auto magnitude = CompareMagnitude(*this, other);
    // When both are negative, the larger magnitude is the smaller number, so the order is
    // reversed.
    return IsNegative() ? 0 <=> magnitude : magnitude;
}

}  // namespace kavri::db
