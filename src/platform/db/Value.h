#pragma once
// The value of a field or parameter, and the conversions between kinds that
// the getters and setters (AsString, AsInteger, ...) use.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/DateTime.h"
#include "db/Decimal.h"
#include "db/Money.h"

namespace kavri::db {

enum class FieldType {
    Unknown,   // not known yet (a parameter never set) or a server type read as text
    Boolean,
    Integer,   // int2, int4, int8, numeric of scale 0
    Float,     // float4, float8
    Money,     // numeric with one to four decimals: four-decimal fixed point
    Decimal,   // numeric with more decimals or digits, or unconstrained: exact
    String,    // text, varchar, char
    Date,      // date
    DateTime,  // timestamp (with or without time zone)
    Blob,      // bytea: bytes
};

using Bytes = std::vector<std::uint8_t>;

// std::monostate is NULL.
using Value = std::variant<std::monostate, bool, std::int64_t, double, Money, Decimal, std::string, Date,
                           DateTime, Bytes>;

inline bool IsNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }
// The type whose storage a value uses (Unknown for NULL).
FieldType TypeOf(const Value& v);
// Integer, Float, Money or Decimal.
bool IsNumber(FieldType type);

// The conversion failure, as "'12a' não é um valor inteiro válido" (numbers
// other than integers: "decimal"); a text of more than 40 characters is
// echoed by its first 40 and "...".
[[noreturn]] void ThrowInvalidValue(std::string_view text, FieldType type);

// Conversions. A NULL converts to "", 0, false, an empty Money, a default date.
// A value that cannot be converted raises DatabaseError.
// Text forms, read and written: numbers as the server writes them (a dot
// before the decimals, no grouping; a decimal exactly as read), dates
// "dd/mm/yyyy", date-times "dd/mm/yyyy hh:mm:ss" (date only at midnight),
// Booleans "True"/"False", bytes as they are. Text typed in pt-BR is read by
// the user-interface layer.
std::string ToText(const Value& v);
std::int64_t ToInteger(const Value& v);
double ToFloat(const Value& v);
Money ToMoney(const Value& v);
Decimal ToDecimal(const Value& v);
Date ToDate(const Value& v);
DateTime ToDateTime(const Value& v);
bool ToBoolean(const Value& v);
Bytes ToBytes(const Value& v);

// v stored as type (Unknown keeps v). NULL stays NULL; an empty text becomes
// NULL for every type, as in the host's engine.
Value ConvertTo(const Value& v, FieldType type);

// Equality after conversion to the same type, as a field comparison does.
bool SameValue(const Value& a, const Value& b);

}  // namespace kavri::db
