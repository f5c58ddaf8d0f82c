#include "db/BatchInsert.h"

#include <string>

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/Pipeline.h"
#include "db/SqlParams.h"

namespace kavri::db {

std::int64_t BatchInsert(Database& database, std::string_view sql, const std::vector<std::vector<Value>>& rows) {
    const ParsedSql parsed = ParseParams(sql);
    const std::string shown(sql);
    const std::size_t width = parsed.names.size();
    std::vector<FieldType> types(width, FieldType::Unknown);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != width)
            throw BatchError(i, DatabaseError("A linha tem " + std::to_string(rows[i].size()) + " valores para " +
                                                  std::to_string(width) + " parâmetros",
                                              shown));
        for (std::size_t c = 0; c < width; ++c)
            if (types[c] == FieldType::Unknown) types[c] = TypeOf(rows[i][c]);
    }
    std::int64_t written = 0;
    database.RunAtomically([&] {
        pg::RunBatch(
            database.Handle(), rows.size(),
            [&](std::size_t i) {
                pg::BatchItem item{&parsed.serverSql, &shown, {}};
                item.values.reserve(width);
                for (std::size_t c = 0; c < width; ++c) item.values.push_back({rows[i][c], types[c]});
                return item;
            },
            [&](std::size_t, const PGresult* r) { written += pg::AffectedRows(r); });
    });
    return written;
}

}  // namespace kavri::db
