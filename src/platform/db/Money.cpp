#include "db/Money.h"

#include <cstdlib>

namespace kavri::db {

std::optional<Money> Money::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const char decimal = text.find(',') != std::string_view::npos ? ',' : '.';
    const char grouping = decimal == ',' ? '.' : '\0';
    std::int64_t units = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool inFraction = false;
    bool anyDigit = false;
    for (char c : text) {
        if (c == decimal && !inFraction) {
            inFraction = true;
        } else if (c == grouping && !inFraction) {
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (!inFraction) {
                if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
                    return std::nullopt;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + (c - '0');
                ++fractionDigits;
            } else if (fractionDigits == 4) {
                roundUp = c >= '5';
                ++fractionDigits;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    for (int i = fractionDigits; i < 4; ++i) fraction *= 10;
    std::int64_t scaled = 0;
    if (__builtin_mul_overflow(units, kScale, &scaled) || __builtin_add_overflow(scaled, fraction + (roundUp ? 1 : 0), &scaled))
        return std::nullopt;
    return Money(negative ? -scaled : scaled);
}

std::int64_t Money::Cents() const {
    std::int64_t q = scaled_ / 100;
    const std::int64_t r = scaled_ % 100;
    if (r >= 50) ++q;
    if (r <= -50) --q;
    return q;
}

std::string Money::ToString(int minDecimals) const {
    const bool negative = scaled_ < 0;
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
