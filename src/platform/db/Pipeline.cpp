#include "db/Pipeline.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "db/DatabaseError.h"

namespace kavri::db::pg {

namespace {

// Executions sent before their results are read. Small enough that the
// results of a chunk fit in the socket buffers: the server never blocks on
// writing them while libpq, blocking, still sends.
constexpr std::size_t kChunk = 256;

[[noreturn]] void ConnectionFailed(PGconn* conn) { throw ErrorOf(conn, nullptr, ""); }

// Reads what is left of the pipeline up to the sync point.
void Finish(PGconn* conn) {
    if (PQpipelineSync(conn) != 1) return;
    int nulls = 0;
    while (nulls < 2) {
        Result r(PQgetResult(conn));
        if (!r) {
            ++nulls;
            continue;
        }
        nulls = 0;
        if (PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC) break;
    }
    PQexitPipelineMode(conn);
}

}  // namespace

void RunBatch(PGconn* conn, std::size_t count, const std::function<BatchItem(std::size_t)>& item,
              const std::function<void(std::size_t, const PGresult*)>& check) {
    if (count == 0) return;
    if (PQenterPipelineMode(conn) != 1) ConnectionFailed(conn);
    std::exception_ptr failure;
    try {
        std::string prepared;
        bool anyPrepared = false;
        struct Sent {
            std::size_t row;
            bool prepare;
            const std::string* shownSql;
        };
        std::vector<Sent> sent;
        for (std::size_t next = 0; next < count && !failure;) {
            const std::size_t end = std::min(count, next + kChunk);
            for (; next < end; ++next) {
                BatchItem it = item(next);
                std::optional<Encoded> e;
                try {
                    e = Encode(it.values, *it.shownSql);
                } catch (const DatabaseError& error) {
                    throw BatchError(next, error);
                }
                const int n = static_cast<int>(it.values.size());
                if (!anyPrepared || prepared != *it.serverSql) {
                    if (PQsendPrepare(conn, "", it.serverSql->c_str(), n, e->types.data()) != 1) ConnectionFailed(conn);
                    prepared = *it.serverSql;
                    anyPrepared = true;
                    sent.push_back({next, true, it.shownSql});
                }
                if (PQsendQueryPrepared(conn, "", n, e->pointers.data(), e->lengths.data(), e->formats.data(), 0) != 1)
                    ConnectionFailed(conn);
                sent.push_back({next, false, it.shownSql});
            }
            if (PQsendFlushRequest(conn) != 1 || PQflush(conn) != 0) ConnectionFailed(conn);
            for (const Sent& s : sent) {
                Result r(PQgetResult(conn));
                if (!r) ConnectionFailed(conn);
                const auto status = PQresultStatus(r.get());
                if (status == PGRES_FATAL_ERROR) {
                    if (!failure) failure = std::make_exception_ptr(BatchError(s.row, ErrorOf(conn, r.get(), *s.shownSql)));
                } else if (status != PGRES_PIPELINE_ABORTED && !s.prepare && !failure) {
                    try {
                        check(s.row, r.get());
                    } catch (...) {
                        failure = std::current_exception();
                    }
                }
                Result end(PQgetResult(conn));  // each command's results end with a null
            }
            sent.clear();
        }
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    Finish(conn);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kavri::db::pg
