#include "db/Pipeline.h"

#include <poll.h>

#include <deque>
#include <exception>
#include <optional>

#include "db/DatabaseError.h"

namespace kavri::db::pg {

namespace {

// Executions queued between two looks at the socket: few enough system calls
// per row, often enough that answers never pile up on the server.
constexpr int kPumpEvery = 64;

[[noreturn]] void ConnectionFailed(PGconn* conn) { throw ErrorOf(conn, nullptr, ""); }

// A command sent and not yet answered: a prepare, or the execution of row.
struct Sent {
    std::size_t row;
    bool prepare;
    const std::string* shownSql;
};

// The connection in non-blocking pipeline mode, so that results are read
// while rows are still going out: neither side ever waits on a full socket.
class Stream {
public:
    Stream(PGconn* conn, const std::function<void(std::size_t, const PGresult*)>& check) : conn_(conn), check_(check) {
        if (PQsetnonblocking(conn_, 1) != 0 || PQenterPipelineMode(conn_) != 1) {
            PQsetnonblocking(conn_, 0);
            ConnectionFailed(conn_);
        }
    }
    // Reads what is left up to a sync point and leaves pipeline mode.
    ~Stream() {
        PQsetnonblocking(conn_, 0);
        if (PQpipelineSync(conn_) == 1) {
            for (int nulls = 0; nulls < 2;) {
                Result r(PQgetResult(conn_));
                nulls = r ? 0 : nulls + 1;
                if (r && PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC) break;
            }
        }
        PQexitPipelineMode(conn_);
    }

    void Send(const BatchItem& item, std::size_t row, bool prepare, const Encoded& e) {
        const int n = static_cast<int>(item.values.size());
        if (prepare) {
            if (PQsendPrepare(conn_, "", item.serverSql->c_str(), n, e.types.data()) != 1) ConnectionFailed(conn_);
            sent_.push_back({row, true, item.shownSql});
        }
        if (PQsendQueryPrepared(conn_, "", n, e.pointers.data(), e.lengths.data(), e.formats.data(), 0) != 1)
            ConnectionFailed(conn_);
        sent_.push_back({row, false, item.shownSql});
        if (++unpumped_ == kPumpEvery) {
            unpumped_ = 0;
            Pump(false);
        }
    }

    // Sends what is buffered and reads every answer.
    void Finish() {
        if (PQsendFlushRequest(conn_) != 1) ConnectionFailed(conn_);
        while (!sent_.empty() && !failure_) Pump(true);
    }

    std::exception_ptr Failure() const { return failure_; }

private:
    // Flushes what it can and reads the answers that have come. Waits until
    // the socket can take or give something when asked to, and whenever the
    // server is behind (output left unsent): sending on would only spin.
    void Pump(bool wait) {
        const int flushed = PQflush(conn_);
        if (flushed < 0) ConnectionFailed(conn_);
        if (wait || flushed == 1) {
            pollfd fd{PQsocket(conn_), static_cast<short>(POLLIN | (flushed == 1 ? POLLOUT : 0)), 0};
            if (poll(&fd, 1, -1) < 0) ConnectionFailed(conn_);
        }
        if (PQconsumeInput(conn_) != 1) ConnectionFailed(conn_);
        while (!sent_.empty() && !PQisBusy(conn_)) {
            Result r(PQgetResult(conn_));
            if (!r) {  // the end of the front command's answer
                if (!answered_) ConnectionFailed(conn_);
                answered_ = false;
                sent_.pop_front();
                continue;
            }
            answered_ = true;
            Answer(sent_.front(), r.get());
        }
    }

    void Answer(const Sent& s, const PGresult* r) {
        const auto status = PQresultStatus(r);
        if (failure_ || status == PGRES_PIPELINE_ABORTED) return;
        if (status == PGRES_FATAL_ERROR) {
            failure_ = std::make_exception_ptr(BatchError(s.row, ErrorOf(conn_, r, *s.shownSql)));
        } else if (!s.prepare) {
            try {
                check_(s.row, r);
            } catch (...) {
                failure_ = std::current_exception();
            }
        }
    }

    PGconn* conn_;
    const std::function<void(std::size_t, const PGresult*)>& check_;
    std::deque<Sent> sent_;
    bool answered_ = false;
    int unpumped_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

void RunBatch(PGconn* conn, std::size_t count, const std::function<BatchItem(std::size_t)>& item,
              const std::function<void(std::size_t, const PGresult*)>& check) {
    if (count == 0) return;
    std::exception_ptr failure;
    {
        Stream stream(conn, check);
        try {
            std::string prepared;
            for (std::size_t i = 0; i < count && !stream.Failure(); ++i) {
                const BatchItem it = item(i);
                std::optional<Encoded> e;
                try {
                    e = Encode(it.values, *it.shownSql);
                } catch (const DatabaseError& error) {
                    throw BatchError(i, error);
                }
                const bool prepare = i == 0 || prepared != *it.serverSql;
                if (prepare) prepared = *it.serverSql;
                stream.Send(it, i, prepare, *e);
            }
            stream.Finish();
            failure = stream.Failure();
        } catch (...) {
            failure = stream.Failure() ? stream.Failure() : std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kavri::db::pg
