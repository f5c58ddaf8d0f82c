#pragma once
// Basic value types of the collection component: date-times as day counts,
// four-decimal fixed-point money, the component's error and its messages.

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Days since 1899-12-30; the fraction is the time of day; 0 means not set.
using TDateTime = double;

// Money with four decimal places, scaled by 10000.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    static constexpr Currency FromCents(std::int64_t cents) { return FromRaw(cents * 100); }
    static constexpr Currency FromReais(std::int64_t reais) { return FromRaw(reais * 10000); }

    constexpr std::int64_t Raw() const { return FRaw; }
    // Rounded to the nearest cent, halves away from zero.
    constexpr std::int64_t Cents() const { return FRaw >= 0 ? (FRaw + 50) / 100 : -((-FRaw + 50) / 100); }

    constexpr Currency operator+(Currency o) const { return FromRaw(FRaw + o.FRaw); }
    constexpr Currency operator-(Currency o) const { return FromRaw(FRaw - o.FRaw); }
    constexpr Currency operator-() const { return FromRaw(-FRaw); }
    constexpr Currency& operator+=(Currency o)
    {
        FRaw += o.FRaw;
        return *this;
    }
    constexpr Currency& operator-=(Currency o)
    {
        FRaw -= o.FRaw;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t FRaw = 0;
};

// Every failure of the component; the message is the user's text.
class ECobranca : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that had to be a number and was not.
class EConversao : public ECobranca {
public:
    using ECobranca::ECobranca;
};

// Replaces each %s or %d of the pattern, in order, by the next argument.
std::string FormatarMensagem(std::string_view modelo, std::initializer_list<std::string_view> args);
std::string FormatarMensagem(std::string_view modelo, std::span<const std::string_view> args);
