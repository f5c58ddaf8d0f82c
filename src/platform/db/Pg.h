#pragma once
// libpq plumbing shared by Database and Query: running a statement with
// bound values, and reading result values by column type.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <libpq-fe.h>

#include "db/DatabaseError.h"
#include "db/ServerDates.h"
#include "db/Value.h"

namespace kavri::db::pg {

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// A value bound to a statement, by reference: a long text is sent from
// where it lies, never copied on the way. It must outlive the call.
struct Bound {
    const Value& value;
    FieldType type;
};

// A value as the server reads it in text form (bytes as they are).
std::string ServerText(const Value& v);

// given as a statement or a column of type takes it: itself when it is of
// that type (or the type is unknown), else converted into converted. An
// empty text is NULL. Raises the layer's conversion error.
const Value& InType(const Value& given, FieldType type, Value& converted);
// The bytes sent for a value that is not NULL: a text's or bytes' own, any
// other's text form, made in own.
std::string_view SentForm(const Value& v, std::string& own);

// Values in libpq's form: texts (bytes in binary), with the type sent. A
// text or bytes value of its bound type is pointed at where it lies; the
// others are converted (converted) or written as text (texts) here.
struct Encoded {
    std::vector<Value> converted;
    std::vector<std::string> texts;
    std::vector<const char*> pointers;  // nullptr for NULL
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};
// Raises DatabaseError (with shownSql) for a text holding a NUL character:
// libpq would cut it there.
Encoded Encode(const std::vector<Bound>& values, const std::string& shownSql);

// Runs serverSql ($1..$n) with values; raises DatabaseError carrying the
// server's message and the statement as written (shownSql).
Result Execute(PGconn* conn, const std::string& serverSql, const std::vector<Bound>& values,
               const std::string& shownSql);
// The DatabaseError of a failed result (or of the connection when r is null).
DatabaseError ErrorOf(PGconn* conn, const PGresult* r, const std::string& shownSql);

// typmod: the column's type modifier (PQfmod). A numeric reads by its scale:
// 0 an integer, 1 to 4 money, more (or none declared) an exact decimal.
FieldType TypeOfColumn(Oid type, int typmod);
// dates is the session's DateStyle (DateStyleOf) when the result was made.
Value ReadValue(const PGresult* r, int row, int column, FieldType type, DateStyle dates);
std::int64_t AffectedRows(const PGresult* r);

}  // namespace kavri::db::pg
