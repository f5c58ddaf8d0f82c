/*
 * Reads server text into Money, rounds amounts to cents, and writes them back as text.
 */
#include "db/Money.h"

#include "db/Decimal.h"

namespace kavri::db {

std::optional<Money> Money::Parse(std::string_view text) {
    const auto d = Decimal::Parse(text);
    if (!d) return std::nullopt;
    const std::string_view fraction = d->Fraction();
    std::int64_t scaled = 0;
    // Builds the scaled magnitude one digit at a time and fails on 64-bit overflow. For example
    // "1.23455" pushes 1, 2, 3, 4, 5 to give 12345.
    auto push = [&scaled](int digit) {
        return !__builtin_mul_overflow(scaled, 10, &scaled) && !__builtin_add_overflow(scaled, digit, &scaled);
    };
    for (char c : d->Integral())
        if (!push(c - '0')) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
        if (!push(i < fraction.size() ? fraction[i] - '0' : 0)) return std::nullopt;
    // Only the fifth decimal decides the rounding: 12345 becomes 12346. The sign is applied after
    // rounding, so rounding goes away from zero.
    if (fraction.size() > 4 && fraction[4] >= '5' && __builtin_add_overflow(scaled, 1, &scaled)) return std::nullopt;
    return Money(d->IsNegative() ? -scaled : scaled);
}

std::int64_t Money::Cents() const {
    std::int64_t q = scaled_ / 100;
    const std::int64_t r = scaled_ % 100;
    // Division truncates toward zero, so the remainder keeps the sign. For example -150 gives q -1
    // and r -50, which rounds to -2 cents.
    if (r >= 50) ++q;
    if (r <= -50) --q;
    return q;
}

std::string Money::ToString(int minDecimals) const {
    const bool negative = scaled_ < 0;
    // Negating through unsigned keeps the lowest int64 value from overflowing.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled_) : static_cast<std::uint64_t>(scaled_);
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / kScale);
    std::string fraction = std::to_string(magnitude % kScale);
    fraction.insert(0, 4 - fraction.size(), '0');
    if (minDecimals < 0) minDecimals = 0;
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace kavri::db
