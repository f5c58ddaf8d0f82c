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
// A new connection to the suite database as the cluster's administrator; fails
// the test run when it cannot connect. Test-only objects are made here.
PgConnPtr connectSuite();
// The host's login (no superuser) and the library's role that its session
// carries when the host hands the connection over.
inline constexpr const char* kHostLogin = "kavri_host";
inline constexpr const char* kLibraryRole = "kavri_user";
// Connection string of the host's login to the suite database.
std::string hostLoginConninfo();
// A connection as the host hands it to the library: the host's login with the library's role set.
PgConnPtr connectAsHost();
// While it lives, statements on conn run as the logged-in user itself, not
// as the library's role the connection may carry; the role is set again after.
class HostRights {
public:
    explicit HostRights(PGconn* conn);
    ~HostRights();
    HostRights(const HostRights&) = delete;
    HostRights& operator=(const HostRights&) = delete;

private:
    PGconn* conn_;
    std::string role_;
};
// SQL run on such a connection as the host's login itself.
void execAsHost(PGconn* conn, const std::string& sql);
std::string valueAsHost(PGconn* conn, const std::string& sql);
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
