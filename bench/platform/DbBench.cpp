// The dataset layer's bulk paths, each beside its floor on the same server:
// the layer's COPY of values against COPY of text built by hand, a cached apply against one UPDATE ... FROM
// (VALUES ...), and the open of a query that cannot be edited against a bare
// PQexecParams. Needs a server (PGHOST, PGPORT): run inside a private cluster
// from scripts/pg-cluster.sh.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/CopyIn.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"

namespace {

using namespace kavri::db;

constexpr int kWriteRows = 10000;
constexpr int kReadRows = 200000;

struct ConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};

void Exec(PGconn* conn, const std::string& sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conn, sql.c_str()), &PQclear);
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()) + std::string("in: ") + sql);
}

// One connection for the whole run, attached like the host's.
struct Server {
    std::unique_ptr<PGconn, ConnDeleter> conn{PQconnectdb("dbname=postgres")};
    Database db{"Data_Base"};
    Server() {
        if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
        PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
        Exec(conn.get(),
             "DROP TABLE IF EXISTS bench_item, bench_big;"
             "CREATE TABLE bench_item (id integer PRIMARY KEY, name varchar(40), price numeric(14,2), due date);"
             "CREATE TABLE bench_big AS SELECT g AS id, 'Name ' || g AS name, (g % 100000) / 100.0 AS price,"
             " date '2024-01-01' + g % 1000 AS due, md5(g::text) AS note FROM generate_series(1, " +
                 std::to_string(kReadRows) + ") g;"
             "ANALYZE bench_big");
        db.Attach(conn.get());
    }
};

Server& TheServer() {
    static Server server;
    return server;
}

const std::vector<std::string> kColumns{"id", "name", "price", "due"};

// Empties the write table outside the timed part.
void EmptyItems(benchmark::State& state, Server& s) {
    state.PauseTiming();
    Exec(s.conn.get(), "TRUNCATE bench_item");
    state.ResumeTiming();
}

std::vector<std::vector<Value>> Rows(int round) {
    std::vector<std::vector<Value>> rows;
    rows.reserve(kWriteRows);
    for (int i = 0; i < kWriteRows; ++i)
        rows.push_back({Value(std::int64_t{i}), Value("Item " + std::to_string(i) + "/" + std::to_string(round)),
                        Value(Money::FromCents(i * 7 + round)), Value(Date::FromYmd(2024, 1, 1).AddDays(i % 900))});
    return rows;
}

void CopyRows(Server& s, const std::vector<std::vector<Value>>& rows) {
    s.db.StartTransaction();
    CopyIn(s.db, "bench_item", kColumns, rows.size(),
           [&](std::size_t r, std::size_t c) -> const Value& { return rows[r][c]; });
    s.db.Commit();
}

void BM_CopyIn(benchmark::State& state) {
    Server& s = TheServer();
    const auto rows = Rows(0);
    for (auto _ : state) {
        EmptyItems(state, s);
        CopyRows(s, rows);
    }
    state.SetItemsProcessed(state.iterations() * kWriteRows);
}

// Floor: the same rows as COPY text, built and sent in the timed part.
void BM_CopyFloor(benchmark::State& state) {
    Server& s = TheServer();
    const auto rows = Rows(0);
    for (auto _ : state) {
        EmptyItems(state, s);
        std::string data;
        for (const auto& row : rows)
            data += ToText(row[0]) + '\t' + ToText(row[1]) + '\t' + std::get<Money>(row[2]).ToString(2) + '\t' +
                    std::get<Date>(row[3]).ToIso() + '\n';
        Exec(s.conn.get(), "BEGIN");
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexec(s.conn.get(), "COPY bench_item(id, name, price, due) FROM STDIN"), &PQclear);
        if (PQputCopyData(s.conn.get(), data.data(), static_cast<int>(data.size())) != 1 ||
            PQputCopyEnd(s.conn.get(), nullptr) != 1)
            throw std::runtime_error(PQerrorMessage(s.conn.get()));
        while (PGresult* end = PQgetResult(s.conn.get())) PQclear(end);
        Exec(s.conn.get(), "COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kWriteRows);
}

void FillItems(Server& s) {
    Exec(s.conn.get(), "TRUNCATE bench_item");
    CopyRows(s, Rows(0));
}

void BM_ApplyModified(benchmark::State& state) {
    Server& s = TheServer();
    FillItems(s);
    UpdateSQL upd("Upd_Item");
    upd.ModifySQL().SetText("update bench_item set name = :name, price = :price where id = :OLD_id");
    Query q(s.db);
    q.Name = "Q_Item";
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.SQL().SetText("select id, name, price, due from bench_item order by id");
    q.Open();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("NAME").SetAsString("Item " + q.FieldByName("ID").AsString() + "/" + std::to_string(round));
            q.FieldByName("PRICE").SetAsMoney(Money::FromCents(q.FieldByName("ID").AsInteger() * 7 + round));
            q.Post();
        }
        state.ResumeTiming();
        s.db.StartTransaction();
        q.ApplyUpdates();
        s.db.Commit();
        q.CommitUpdates();
    }
    state.SetItemsProcessed(state.iterations() * kWriteRows);
}

// Floor: the same changes as one statement, its VALUES built in the timed part.
void BM_UpdateFromValuesFloor(benchmark::State& state) {
    Server& s = TheServer();
    FillItems(s);
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::string sql = "update bench_item set name = v.name, price = v.price from (values ";
        for (int i = 0; i < kWriteRows; ++i) {
            if (i) sql += ',';
            sql += "(" + std::to_string(i) + ", 'Item " + std::to_string(i) + "/" + std::to_string(round) + "', " +
                   Money::FromCents(i * 7 + round).ToString(2) + "::numeric)";
        }
        sql += ") v(id, name, price) where bench_item.id = v.id";
        Exec(s.conn.get(), "BEGIN");
        Exec(s.conn.get(), sql);
        Exec(s.conn.get(), "COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kWriteRows);
}

constexpr const char* kReadSql = "select id, name, price, due, note from bench_big";

// Heap bytes in use, the chunks glibc maps apart (a large row list) included.
std::int64_t HeldBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
}

// bytes_per_row counts what an open holds beyond the closed query (its row
// list included); bytes_after_close what the closed query still holds.
void BM_OpenReadOnly(benchmark::State& state) {
    Server& s = TheServer();
    Query q(s.db);
    q.SQL().SetText(kReadSql);
    // Once before timing: a cold first open (server cache, heap growth) would
    // be the only iteration reported when it outlasts the minimum time.
    q.Open();
    q.Close();
    std::int64_t heldBytes = 0;
    std::int64_t keptBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();  // mallinfo2 walks the heap
        const std::int64_t before = HeldBytes();
        state.ResumeTiming();
        q.Open();
        state.PauseTiming();
        heldBytes = HeldBytes() - before;
        state.ResumeTiming();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
        state.PauseTiming();
        keptBytes = HeldBytes() - before;
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = static_cast<double>(heldBytes) / kReadRows;
    state.counters["bytes_after_close"] = static_cast<double>(keptBytes);
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

void BM_PQexecParamsFloor(benchmark::State& state) {
    Server& s = TheServer();
    const auto read = [&] {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(s.conn.get(), kReadSql, 0, nullptr, nullptr, nullptr, nullptr, 0), &PQclear);
        if (PQntuples(r.get()) != kReadRows) throw std::runtime_error("rows missing");
    };
    read();  // warmed up as the open is
    for (auto _ : state) read();
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

// A long IN list of bound values, as the criteria filter's "DENTRO" writes it: one parameter per item.
void BM_InList(benchmark::State& state) {
    Server& s = TheServer();
    const int n = static_cast<int>(state.range(0));
    std::string sql = "select id from bench_big where id in (";
    for (int i = 1; i <= n; ++i) sql += (i > 1 ? ", :CRITERIO_" : ":CRITERIO_") + std::to_string(i);
    sql += ")";
    Query q(s.db);
    for (auto _ : state) {
        q.Close();
        q.SQL().SetText(sql);
        for (int i = 1; i <= n; ++i) q.ParamByName("CRITERIO_" + std::to_string(i)).SetAsString(std::to_string(i * 2));
        q.Open();
        if (q.RecordCount() != n) throw std::runtime_error("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_InList)->Arg(8001)->Arg(16001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyModified)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateFromValuesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PQexecParamsFloor)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
