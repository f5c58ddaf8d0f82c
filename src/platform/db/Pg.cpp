/*
 * Wraps libpq so statements run with bound values and text results become the layer's values.
 * Encode fits each Bound value to its bound type and fills libpq's parallel arrays, and it owns
 * any converted or written text. Execute sends those arrays with PQexecParams and raises the
 * server's message on failure. TypeOfColumn picks a FieldType from a column's type id and
 * modifier, and ReadValue parses each cell's text by that type.
 */
#include "db/Pg.h"

#include <charconv>
#include <cstring>


namespace kavri::db::pg {

namespace {

// Type sent with a parameter. Texts, integers and floats go untyped so that
// the server takes the type the context asks for, as it does for a literal.
Oid OidOf(FieldType type) {
    switch (type) {
        case FieldType::Boolean: return 16;
        case FieldType::Money: case FieldType::Decimal: return 1700;
        case FieldType::Date: return 1082;
        case FieldType::DateTime: return 1114;
        case FieldType::Blob: return 17;
        default: return 0;
    }
}

// Raises DatabaseError naming the column and the raw text that could not be read.
[[noreturn]] void Unreadable(const PGresult* r, int column, const char* text) {
    throw DatabaseError(std::string("Não foi possível ler o valor '") + text + "' da coluna " + PQfname(r, column));
}

FieldType TypeOfNumeric(int typmod) {
    if (typmod < 4) return FieldType::Decimal;  // unconstrained
    // After subtracting four, the upper 16 bits hold the precision and the low 11 bits hold the
    // scale, which is sign-extended. For example numeric(10,2) leaves 8 integral digits, which is
    // Money. numeric(3,-2) has low bits 2046, and 2046 ^ 1024 - 1024 gives -2, so 5 digits make it
    // an Integer.
    const int precision = ((typmod - 4) >> 16) & 0xffff;
    // The scale is signed since PostgreSQL 15 (numeric(3,-2) holds hundreds).
    const int scale = (((typmod - 4) & 0x7ff) ^ 1024) - 1024;
    // What fits in 64 bits: 18 digits as an integer, 14 before four decimals as money.
    if (scale <= 0 && precision - scale <= 18) return FieldType::Integer;
    if (scale <= 4 && precision - scale <= 14) return FieldType::Money;
    return FieldType::Decimal;
}

}  // namespace

const Value& InType(const Value& given, FieldType type, Value& converted) {
    const auto* text = std::get_if<std::string>(&given);
    // The given value is returned as it stands only when it is non-NULL, is not an empty text, and
    // already has the bound type (or the type is Unknown). The result refers to given or to
    // converted, so both must outlive its use.
    if (!IsNull(given) && !(text && text->empty()) && (type == FieldType::Unknown || TypeOf(given) == type))
        return given;
    converted = ConvertTo(given, type);
    return converted;
}

std::string_view SentForm(const Value& v, std::string& own) {
    // Texts and bytes are viewed in place inside v. own is filled only for other kinds.
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* b = std::get_if<Bytes>(&v)) return {reinterpret_cast<const char*>(b->data()), b->size()};
    own = ServerText(v);
    return own;
}

std::string ServerText(const Value& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "t" : "f";
    if (const auto* d = std::get_if<Date>(&v)) return d->ToIso();
    if (const auto* d = std::get_if<DateTime>(&v)) return d->ToIso();
    return ToText(v);
}

Encoded Encode(const std::vector<Bound>& values, const std::string& shownSql) {
    const std::size_t n = values.size();
    // pointers may aim into converted and texts, so the Encoded must outlive the call that reads
    // those pointers.
    Encoded e{std::vector<Value>(n), std::vector<std::string>(n), std::vector<const char*>(n, nullptr),
              std::vector<int>(n, 0), std::vector<int>(n, 0), std::vector<Oid>(n, 0)};
    for (std::size_t i = 0; i < n; ++i) {
        const Value& v = InType(values[i].value, values[i].type, e.converted[i]);
        // A NULL carries no type of its own, so it is sent with the bound type's id. Its pointer
        // stays nullptr.
        e.types[i] = OidOf(IsNull(v) ? values[i].type : TypeOf(v));
        if (IsNull(v)) continue;
        const std::string_view sent = SentForm(v, e.texts[i]);
        // Bytes go in binary format with their length and may hold NUL, so only text-format values
        // are checked.
        if (std::holds_alternative<Bytes>(v))
            e.formats[i] = 1;
        else if (sent.find('\0') != std::string_view::npos)
            throw DatabaseError("O parâmetro $" + std::to_string(i + 1) +
                                    " contém um caractere NUL, que um texto enviado ao servidor não pode levar",
                                shownSql);
        e.pointers[i] = sent.data();
        e.lengths[i] = static_cast<int>(sent.size());
    }
    return e;
}

Result Execute(PGconn* conn, const std::string& serverSql, const std::vector<Bound>& values,
               const std::string& shownSql) {
    const Encoded e = Encode(values, shownSql);
    // The final 0 asks for every result column in text form, which is what ReadValue parses.
    Result r(PQexecParams(conn, serverSql.c_str(), static_cast<int>(values.size()), e.types.data(),
                          e.pointers.data(), e.lengths.data(), e.formats.data(), 0));
    // A null result is treated as a fatal error, so ErrorOf falls back to the connection's
    // message.
    const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) return r;
    throw ErrorOf(conn, r.get(), shownSql);
}

DatabaseError ErrorOf(PGconn* conn, const PGresult* r, const std::string& shownSql) {
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    // The server's primary message is preferred. The SQLSTATE is passed on, or "" when there is
    // none.
    std::string message = primary ? primary : PQerrorMessage(conn);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    return DatabaseError(message, shownSql, state ? state : "");
}

FieldType TypeOfColumn(Oid type, int typmod) {
    switch (type) {
        case 16: return FieldType::Boolean;
        case 20: case 21: case 23: case 26: return FieldType::Integer;
        case 700: case 701: return FieldType::Float;
        case 1700: return TypeOfNumeric(typmod);
        case 18: case 19: case 25: case 1042: case 1043: return FieldType::String;
        case 1082: return FieldType::Date;
        case 1114: case 1184: return FieldType::DateTime;
        case 17: return FieldType::Blob;
        // Any other type comes back Unknown, which ReadValue returns as its raw text.
        default: return FieldType::Unknown;
    }
}

Value ReadValue(const PGresult* r, int row, int column, FieldType type, DateStyle dates) {
    if (PQgetisnull(r, row, column)) return Value{};
    const char* text = PQgetvalue(r, row, column);
    const int length = PQgetlength(r, row, column);
    switch (type) {
        // Only the first character is checked: 't' is true and anything else is false.
        case FieldType::Boolean: return text[0] == 't';
        case FieldType::Integer: {
            std::int64_t v = 0;
            auto res = std::from_chars(text, text + length, v);
            // The whole text must be consumed. For example "12.5" read as Integer stops at the
            // point and is rejected.
            if (res.ec != std::errc() || res.ptr != text + length) Unreadable(r, column, text);
            return v;
        }
        case FieldType::Float: {
            double v = 0;
            auto res = std::from_chars(text, text + length, v);
            if (res.ec != std::errc() || res.ptr != text + length) Unreadable(r, column, text);
            return v;
        }
        case FieldType::Money: {
            auto m = Money::Parse(std::string_view(text, static_cast<std::size_t>(length)));
            if (!m) Unreadable(r, column, text);
            return *m;
        }
        case FieldType::Decimal: {
            auto d = Decimal::Parse(std::string_view(text, static_cast<std::size_t>(length)));
            if (!d) Unreadable(r, column, text);
            return *d;
        }
        case FieldType::Date: {
            auto d = ReadServerDate(std::string_view(text, static_cast<std::size_t>(length)), dates);
            if (!d) Unreadable(r, column, text);
            return *d;
        }
        case FieldType::DateTime: {
            auto d = ReadServerDateTime(std::string_view(text, static_cast<std::size_t>(length)), dates);
            if (!d) Unreadable(r, column, text);
            return *d;
        }
        case FieldType::Blob: {
            std::size_t size = 0;
            // The decoded buffer is copied into Bytes and then freed with PQfreemem.
            unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
            if (!raw) throw DatabaseError("Memória insuficiente ao ler a coluna " + std::string(PQfname(r, column)));
            Bytes bytes(raw, raw + size);
            PQfreemem(raw);
            return bytes;
        }
        default: return std::string(text, static_cast<std::size_t>(length));
    }
}

std::int64_t AffectedRows(const PGresult* r) {
    const char* t = PQcmdTuples(const_cast<PGresult*>(r));
    std::int64_t v = 0;
    // An empty count string and a failed parse both leave v at 0.
    if (t && *t) std::from_chars(t, t + std::strlen(t), v);
    return v;
}

}  // namespace kavri::db::pg
