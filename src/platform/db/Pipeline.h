#pragma once
// Many executions of prepared statements in libpq's pipeline mode: rows go
// out while earlier answers come back, with no round trip per row. The
// statements run in whatever transaction is in progress; callers make the
// whole batch all or nothing (Database::RunAtomically).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <libpq-fe.h>

#include "db/Pg.h"

namespace kavri::db::pg {

// One execution: a statement in the server's form ($1..$n), the text to
// quote in errors, and its values. The types of the first execution of a
// statement are the prepared ones.
struct BatchItem {
    const std::string* serverSql = nullptr;
    const std::string* shownSql = nullptr;
    std::vector<Bound> values;
};

// Runs executions 0..count-1, building each with item(i). A statement is
// prepared again only when it differs from the previous execution's. Each
// successful result goes to check(i, result), which may throw: that
// exception propagates. A server failure (or a value that cannot be sent)
// of execution i raises BatchError for row i; what came after it is not run.
// The connection is out of pipeline mode again on return.
void RunBatch(PGconn* conn, std::size_t count, const std::function<BatchItem(std::size_t)>& item,
              const std::function<void(std::size_t, const PGresult*)>& check);

}  // namespace kavri::db::pg
