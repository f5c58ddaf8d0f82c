/*
 * Converts a Value between its alternatives and to a requested FieldType, with one To function per
 * target type, each a std::visit over the alternatives. Null gives the target's empty value (0,
 * false, empty text), numbers convert among themselves with rounding half away from zero, text is
 * trimmed of spaces and tabs and parsed, and any pair with no conversion throws DatabaseError
 * through ThrowInvalidValue, echoing the start of the value. ConvertTo dispatches on the wanted
 * type after handling null and empty text, and SameValue builds its equality on ConvertTo.
 */
#include "db/Value.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <optional>

#include "db/DatabaseError.h"

namespace kavri::db {

namespace {

// Merges lambdas into one visitor whose call operator overloads on the variant's alternative; a
// generic lambda listed last catches every alternative not named.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Deduction guide, so Overload{lambdas...} needs no template arguments.
template <class... F>
Overload(F...) -> Overload<F...>;

// Only spaces and tabs are stripped; a newline or other whitespace stays and makes a later parse
// fail.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Float, Money and Decimal share one word, and every other type, Unknown and Blob included, reads
// as text.
const char* KindWord(FieldType type) {
    switch (type) {
        case FieldType::Boolean: return "lógico";
        case FieldType::Integer: return "inteiro";
        case FieldType::Float: case FieldType::Money: case FieldType::Decimal: return "decimal";
        case FieldType::Date: return "de data";
        case FieldType::DateTime: return "de data e hora";
        default: return "de texto";
    }
}

// The message shows the value being converted, turned to text, with the word of the target type.
[[noreturn]] void Invalid(const Value& v, FieldType type) { ThrowInvalidValue(ToText(v), type); }

// / and % truncate toward zero, so the remainder carries the sign; a remainder of half kScale or
// more in size moves the quotient away from zero. Example: 2.5 units scaled gives q 2 and r
// kScale/2, so 3; -2.5 units gives -3.
std::int64_t RoundScaled(std::int64_t scaled) {
    std::int64_t q = scaled / Money::kScale;
    const std::int64_t r = scaled % Money::kScale;
    if (r >= Money::kScale / 2) ++q;
    if (r <= -Money::kScale / 2) --q;
    return q;
}

// Rounded half away from zero; nullopt beyond 64 bits.
std::optional<std::int64_t> RoundedInteger(const Decimal& d) {
    // The integral digits accumulate with overflow checks, then only the first fraction digit
    // decides rounding: 2.5 gives 3, 2.49 gives 2, -2.5 gives -3. The sign is applied last, so the
    // magnitude must fit in a positive int64.
    std::int64_t out = 0;
    for (char c : d.Integral())
        if (__builtin_mul_overflow(out, 10, &out) || __builtin_add_overflow(out, c - '0', &out)) return std::nullopt;
    if (!d.Fraction().empty() && d.Fraction().front() >= '5' && __builtin_add_overflow(out, 1, &out))
        return std::nullopt;
    return d.IsNegative() ? -out : out;
}

// Shortest text that reads back as d, without exponent.
std::string PlainText(double d) {
    // Fixed format without a precision gives the shortest digits that read back exactly, and 400
    // characters hold any finite double written out in full, such as 1e20 as
    // "100000000000000000000".
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// Only a is folded to lower case, so b must already be lower case.
bool LowerEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

// The empty alternative, null, reads as Unknown.
FieldType TypeOf(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return FieldType::Unknown; },
                          [](bool) { return FieldType::Boolean; },
                          [](std::int64_t) { return FieldType::Integer; },
                          [](double) { return FieldType::Float; },
                          [](const Money&) { return FieldType::Money; },
                          [](const Decimal&) { return FieldType::Decimal; },
                          [](const std::string&) { return FieldType::String; },
                          [](const Date&) { return FieldType::Date; },
                          [](const DateTime&) { return FieldType::DateTime; },
                          [](const Bytes&) { return FieldType::Blob; },
                      },
                      v);
}

bool IsNumber(FieldType type) {
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Money ||
           type == FieldType::Decimal;
}

namespace {

// A typed text echoed in a message: its first characters (UTF-8 code points),
// so that a long paste still gives a message a clerk can read.
std::string Echo(std::string_view text) {
    // Code points are counted by skipping UTF-8 continuation bytes (10xxxxxx); when the 41st
    // begins, the text is cut just before it, so no multibyte character is split. Example: 41
    // ASCII characters give the first 40 plus "...".
    constexpr std::size_t kShown = 40;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars++ == kShown) return std::string(text.substr(0, i)) + "...";
    }
    return std::string(text);
}

}  // namespace

// Each failed conversion in this file ends here, so all throw DatabaseError with the same message
// form.
void ThrowInvalidValue(std::string_view text, FieldType type) {
    throw DatabaseError("'" + Echo(text) + "' não é um valor " + KindWord(type) + " válido");
}

std::string ToText(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return std::string(); },
                          [](bool b) { return std::string(b ? "True" : "False"); },
                          [](std::int64_t i) { return std::to_string(i); },
                          [](double d) {
                              // to_chars without a format writes the shortest text that reads back
                              // as the same double, so 0.1 gives "0.1" and 1.0 gives "1".
                              char buf[64];
                              auto r = std::to_chars(buf, buf + sizeof buf, d);
                              return std::string(buf, r.ptr);
                          },
                          [](const Money& m) { return m.ToString(0); },
                          [](const Decimal& d) { return d.ToString(); },
                          [](const std::string& s) { return s; },
                          [](const Date& d) { return d.ToString(); },
                          [](const DateTime& d) { return d.ToString(); },
                          [](const Bytes& b) { return std::string(b.begin(), b.end()); },
                      },
                      v);
}

std::int64_t ToInteger(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](bool b) -> std::int64_t { return b ? 1 : 0; },
                          [](std::int64_t i) { return i; },
                          [&v](double d) -> std::int64_t {
                              // The 9.2e18 bound keeps llround inside int64, whose largest value
                              // is about 9.22e18; NaN and infinity throw too. llround rounds half
                              // away from zero: 2.5 gives 3, -2.5 gives -3.
                              if (!std::isfinite(d) || std::fabs(d) > 9.2e18) Invalid(v, FieldType::Integer);
                              return std::llround(d);
                          },
                          [](const Money& m) { return RoundScaled(m.Scaled()); },
                          [&v](const Decimal& d) {
                              const auto i = RoundedInteger(d);
                              if (!i) Invalid(v, FieldType::Integer);
                              return *i;
                          },
                          [&v](const std::string& s) -> std::int64_t {
                              const auto t = Trimmed(s);
                              std::int64_t out = 0;
                              // from_chars for integers takes no leading '+' and no fraction, and
                              // the whole trimmed text must be read: "12" gives 12, while "12.0",
                              // "+12", "12a", blank text and values beyond int64 throw.
                              auto r = std::from_chars(t.data(), t.data() + t.size(), out);
                              if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) Invalid(v, FieldType::Integer);
                              return out;
                          },
                          [&v](const auto&) -> std::int64_t { Invalid(v, FieldType::Integer); },
                      },
                      v);
}

double ToFloat(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return 0.0; },
                          [](bool b) { return b ? 1.0 : 0.0; },
                          [](std::int64_t i) { return static_cast<double>(i); },
                          [](double d) { return d; },
                          [](const Money& m) { return static_cast<double>(m.Scaled()) / Money::kScale; },
                          [](const Decimal& d) {
                              double out = 0;
                              std::from_chars(d.ToString().data(), d.ToString().data() + d.ToString().size(), out);
                              return out;
                          },
                          [&v](const std::string& s) -> double {
                              const auto t = Trimmed(s);
                              double out = 0;
                              // Same whole-text rule as for integers; from_chars for double also
                              // reads exponents such as "1e3" and the words inf and nan.
                              auto r = std::from_chars(t.data(), t.data() + t.size(), out);
                              if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) Invalid(v, FieldType::Float);
                              return out;
                          },
                          [&v](const auto&) -> double { Invalid(v, FieldType::Float); },
                      },
                      v);
}

Money ToMoney(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return Money(); },
                          [](bool b) { return Money::FromUnits(b ? 1 : 0); },
                          [](std::int64_t i) { return Money::FromUnits(i); },
                          [&v](double d) {
                              // The value is scaled before rounding, so it is rounded to the
                              // smallest money unit; the bound applies to the scaled value, so the
                              // accepted range is kScale times narrower than for integers.
                              const double scaled = d * Money::kScale;
                              if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18) Invalid(v, FieldType::Money);
                              return Money::FromScaled(std::llround(scaled));
                          },
                          [](const Money& m) { return m; },
                          [&v](const Decimal& d) {
                              // A Decimal goes through its text, so Money::Parse decides what it
                              // accepts, and text it rejects throws.
                              auto m = Money::Parse(d.ToString());
                              if (!m) Invalid(v, FieldType::Money);
                              return *m;
                          },
                          [&v](const std::string& s) {
                              auto m = Money::Parse(s);
                              if (!m) Invalid(v, FieldType::Money);
                              return *m;
                          },
                          [&v](const auto&) -> Money { Invalid(v, FieldType::Money); },
                      },
                      v);
}

Decimal ToDecimal(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return Decimal(); },
                          [](bool b) { return *Decimal::Parse(b ? "1" : "0"); },
                          [](std::int64_t i) { return *Decimal::Parse(std::to_string(i)); },
                          [&v](double d) {
                              if (!std::isfinite(d)) Invalid(v, FieldType::Decimal);
                              // PlainText writes no exponent, so Decimal::Parse always receives
                              // plain digits, with a point only when there is a fraction.
                              return *Decimal::Parse(PlainText(d));
                          },
                          [](const Money& m) { return *Decimal::Parse(m.ToString(0)); },
                          [](const Decimal& d) { return d; },
                          [&v](const std::string& s) {
                              auto d = Decimal::Parse(s);
                              if (!d) Invalid(v, FieldType::Decimal);
                              return *d;
                          },
                          [&v](const auto&) -> Decimal { Invalid(v, FieldType::Decimal); },
                      },
                      v);
}

Date ToDate(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return Date(); },
                          [](const Date& d) { return d; },
                          [](const DateTime& d) { return d.DatePart(); },
                          [&v](const std::string& s) {
                              // Text is read as a date and time and only its date part is kept, so
                              // a time in the text is dropped; numbers and other alternatives
                              // throw.
                              auto d = DateTime::Parse(Trimmed(s));
                              if (!d) Invalid(v, FieldType::Date);
                              return d->DatePart();
                          },
                          [&v](const auto&) -> Date { Invalid(v, FieldType::Date); },
                      },
                      v);
}

DateTime ToDateTime(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return DateTime(); },
                          [](const Date& d) { return DateTime(d); },
                          [](const DateTime& d) { return d; },
                          [&v](const std::string& s) {
                              auto d = DateTime::Parse(Trimmed(s));
                              if (!d) Invalid(v, FieldType::DateTime);
                              return *d;
                          },
                          [&v](const auto&) -> DateTime { Invalid(v, FieldType::DateTime); },
                      },
                      v);
}

bool ToBoolean(const Value& v) {
    return std::visit(Overload{
                          [](std::monostate) { return false; },
                          [](bool b) { return b; },
                          [](std::int64_t i) { return i != 0; },
                          [](double d) { return d != 0; },
                          [](const Money& m) { return !m.IsZero(); },
                          [](const Decimal& d) { return !d.IsZero(); },
                          [&v](const std::string& s) {
                              const auto t = Trimmed(s);
                              // After trimming, and ignoring case, true, t, 1, s and y mean true
                              // and false, f, 0 and n mean false; any other word, "yes" or "no"
                              // included, throws.
                              for (const char* yes : {"true", "t", "1", "s", "y"})
                                  if (LowerEquals(t, yes)) return true;
                              for (const char* no : {"false", "f", "0", "n"})
                                  if (LowerEquals(t, no)) return false;
                              Invalid(v, FieldType::Boolean);
                          },
                          [&v](const auto&) -> bool { Invalid(v, FieldType::Boolean); },
                      },
                      v);
}

Bytes ToBytes(const Value& v) {
    // Bytes pass through; every other alternative becomes the bytes of its ToText form, so null
    // gives an empty vector.
    if (const auto* b = std::get_if<Bytes>(&v)) return *b;
    const std::string s = ToText(v);
    return Bytes(s.begin(), s.end());
}

Value ConvertTo(const Value& v, FieldType type) {
    // Null stays null and an empty string becomes null before any conversion, so "" converted to
    // Integer gives null instead of throwing.
    if (IsNull(v)) return v;
    if (const auto* s = std::get_if<std::string>(&v); s && s->empty()) return Value{};
    switch (type) {
        case FieldType::Unknown: return v;
        case FieldType::Boolean: return ToBoolean(v);
        case FieldType::Integer: return ToInteger(v);
        case FieldType::Float: return ToFloat(v);
        case FieldType::Money: return ToMoney(v);
        case FieldType::Decimal: return ToDecimal(v);
        case FieldType::String: return ToText(v);
        case FieldType::Date: return ToDate(v);
        case FieldType::DateTime: return ToDateTime(v);
        case FieldType::Blob: return ToBytes(v);
    }
    return v;
}

// b is converted to a's type and compared, and a failed conversion counts as unequal, so the order
// of arguments matters: SameValue(1, " 1") trims and parses to 1 and is true, while SameValue("
// 1", 1) compares " 1" with "1" and is false.
bool SameValue(const Value& a, const Value& b) {
    if (IsNull(a) || IsNull(b)) return IsNull(a) && IsNull(b);
    try {
        return a == ConvertTo(b, TypeOf(a));
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace kavri::db
