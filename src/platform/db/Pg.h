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

FieldType TypeOfColumn(Oid type);
Value ReadValue(const PGresult* r, int row, int column, FieldType type);
std::int64_t AffectedRows(const PGresult* r);

}  // namespace kavri::db::pg
