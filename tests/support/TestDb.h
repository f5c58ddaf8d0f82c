#pragma once
// Each test process gets one private database, cloned from the stand-in
// template that the test command loads, and dropped when the run ends.
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavri::test {

struct PgConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using PgConnPtr = std::unique_ptr<PGconn, PgConnDeleter>;

// Connection string of this executable's database (created on first call).
const std::string& suiteConninfo();
// Name of this executable's database.
const std::string& suiteDatabaseName();
// A new connection to the suite database; fails the test run when it cannot connect.
PgConnPtr connectSuite();
// Runs SQL on a connection; throws with the server's text.
void execSql(PGconn* conn, const std::string& sql);
// Runs one statement with $1, $2... bound as texts (std::nullopt: NULL).
using SqlParams = std::vector<std::optional<std::string>>;
void execSql(PGconn* conn, const std::string& sql, const SqlParams& params);
// First column of the first row as text ("" for NULL or no row).
std::string queryValue(PGconn* conn, const std::string& sql);
// The same on a fresh connection to the suite database.
void execSql(const std::string& sql);
std::string queryValue(const std::string& sql);
// Path of a file under the source tree.
std::string sourcePath(const std::string& relative);

}  // namespace kavri::test
