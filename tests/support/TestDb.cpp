#include "TestDb.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace kavri::test {
namespace {

std::string env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : fallback;
}

PgConnPtr connectWith(const std::string& conninfo) {
    PgConnPtr c(PQconnectdb(conninfo.c_str()));
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot connect with " + conninfo + ": " + PQerrorMessage(c.get()));
    PQsetNoticeProcessor(c.get(), [](void*, const char*) {}, nullptr);
    return c;
}

PgConnPtr connectTo(const std::string& dbname) { return connectWith("dbname=" + dbname); }


void exec(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const auto status = PQresultStatus(r);
    std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(err + "\nin: " + sql);
}

const std::string setLibraryRole = std::string("SET ROLE ") + kLibraryRole;


struct SuiteDatabase {
    std::string name;
    std::string conninfo;
    SuiteDatabase() {
        const std::string tmpl = env("KAVRI_TEMPLATE_DB", "kavri_template");
        // Every test case runs as a process of its own, many at once: the pid
        // keeps live names apart, the random part a reused pid from a name a
        // killed process left behind.
        name = "t_" + std::to_string(getpid()) + "_" + std::to_string(std::random_device{}() % 1000000);
        auto admin = connectTo("postgres");
        // A file copy of the small template is several times quicker than
        // the default copy through the WAL, which counts once per test case.
        exec(admin.get(), "CREATE DATABASE " + name + " TEMPLATE " + tmpl + " STRATEGY FILE_COPY");
        conninfo = "dbname=" + name;
        // What a test makes for itself (tables, failure-injection sequences)
        // the library's role may use as it would a host table.
        exec(connectTo(name).get(),
             std::string("ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO ") + kLibraryRole +
                 "; ALTER DEFAULT PRIVILEGES GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO " + kLibraryRole);
    }
    ~SuiteDatabase() {
        try {
            auto admin = connectTo("postgres");
            exec(admin.get(), "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (...) {
        }
    }
};

SuiteDatabase& suite() {
    static SuiteDatabase db;
    return db;
}

}  // namespace

const std::string& suiteConninfo() { return suite().conninfo; }
const std::string& suiteDatabaseName() { return suite().name; }

PgConnPtr connectSuite() { return connectTo(suite().name); }

std::string hostLoginConninfo() { return suite().conninfo + " user=" + kHostLogin; }

PgConnPtr connectAsHost() {
    auto c = connectWith(hostLoginConninfo());
    exec(c.get(), setLibraryRole);
    return c;
}

HostRights::HostRights(PGconn* conn) : conn_(conn), role_(queryValue(conn, "SELECT current_setting('role')")) {
    exec(conn_, "SET ROLE NONE");
}

HostRights::~HostRights() {
    try {
        execSql(conn_, "SELECT set_config('role', $1, false)", {role_});
    } catch (...) {
        // Inside a failed transaction: its rollback sets the role back.
    }
}

void execAsHost(PGconn* conn, const std::string& sql) {
    HostRights host(conn);
    exec(conn, sql);
}

std::string valueAsHost(PGconn* conn, const std::string& sql) {
    HostRights host(conn);
    return queryValue(conn, sql);
}

void execSql(PGconn* conn, const std::string& sql) { exec(conn, sql); }

void execSql(PGconn* conn, const std::string& sql, const SqlParams& params) {
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    PGresult* r = PQexecParams(conn, sql.c_str(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(r);
    std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(err + "\nin: " + sql);
}

void execSql(const std::string& sql) { exec(connectSuite().get(), sql); }

std::string queryValue(const std::string& sql) { return queryValue(connectSuite().get(), sql); }

std::string queryValue(PGconn* conn, const std::string& sql) {
    PGresult* r = PQexec(conn, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::string err = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(err + "\nin: " + sql);
    }
    std::string v = (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

std::string sourcePath(const std::string& relative) { return std::string(KAVRI_SOURCE_DIR) + "/" + relative; }

}  // namespace kavri::test
