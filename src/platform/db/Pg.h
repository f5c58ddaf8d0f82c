#pragma once
// libpq plumbing shared by Database and Query: running a statement with
// bound values, and reading result values by column type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <libpq-fe.h>

#include "db/Value.h"

namespace kavri::db::pg {

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

struct Bound {
    Value value;
    FieldType type;
};

// Runs serverSql ($1..$n) with values; raises DatabaseError carrying the
// server's message and the statement as written (shownSql).
Result Execute(PGconn* conn, const std::string& serverSql, const std::vector<Bound>& values,
               const std::string& shownSql);

// typmod: the column's type modifier (PQfmod). A numeric reads by its scale:
// 0 an integer, 1 to 4 money, more (or none declared) an exact decimal.
FieldType TypeOfColumn(Oid type, int typmod);
Value ReadValue(const PGresult* r, int row, int column, FieldType type);
std::int64_t AffectedRows(const PGresult* r);

}  // namespace kavri::db::pg
