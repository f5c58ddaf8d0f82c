#pragma once
// Many rows written through one statement, as an import does: the SQL, with
// ":name" parameters, is prepared once and run for each row of values, the
// rows sent in libpq's pipeline mode (one round trip per chunk of rows).
//
//   std::vector<std::vector<Value>> rows;      // one value per parameter,
//   rows.push_back({Value(std::int64_t{1}), Value(std::string("x"))});
//   BatchInsert(db, "insert into t (id, name) values (:id, :name)", rows);
//
// All or nothing, as Database::RunAtomically: inside the caller's transaction
// in a savepoint (the caller's transaction goes on after a failure), or in a
// transaction of its own. A failing row raises BatchError naming it; nothing
// of the batch is then stored.
#include <cstdint>
#include <string_view>
#include <vector>

#include "db/Value.h"

namespace kavri::db {

class Database;

// Each row holds one value per distinct parameter, in order of first
// appearance in the SQL. A parameter is sent with the type of its first
// non-NULL value (as a Param would send it); the other rows' values convert
// to that type. Returns the rows the statement reported written.
std::int64_t BatchInsert(Database& database, std::string_view sql, const std::vector<std::vector<Value>>& rows);

}  // namespace kavri::db
