/*
 * Runs the host's side of the plug-in protocol over one libpq connection. The constructor connects
 * and switches to the library's role, and writeHandOver writes the "*BDE*" rows under the login's
 * own rights before switching back. loadLibrary then opens the shared library, whose exports are
 * looked up by name at each call, and each export's non-null return becomes a LibraryError. The
 * destructor calls LibExit if it has not run yet, then unloads the library and closes the
 * connection.
 */
#include "HostSession.h"

#include <dlfcn.h>

#include <stdexcept>
#include <vector>

namespace kavri::host {

namespace {
// Each returns nullptr when done, else the error's text.
using DBSyncFn = const char* (*)(void*, void*, void*);
using ExIntegracaoFn = const char* (*)(void*, bool);
using LibExitFn = const char* (*)();

// Restores the library's role: run after connecting and again at the end of each hand-over.
const char* const kSetLibraryRole = "SET ROLE kavri_user";

void check(const char* error) {
    if (error) throw LibraryError(error);
}
}  // namespace

HostSession::HostSession(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
    // On failure the connection object still exists, so its message is copied before PQfinish
    // frees it.
    if (PQstatus(conn_) != CONNECTION_OK) {
        std::string err = PQerrorMessage(conn_);
        PQfinish(conn_);
        throw std::runtime_error("cannot connect: " + err);
    }
    // A do-nothing notice processor keeps the server's notices off stderr.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    // The session the library is handed works with the library's role's rights.
    exec(kSetLibraryRole);
}

HostSession::~HostSession() {
    // LibExit runs here only when the library is loaded and LibExit has not been called yet; its
    // error is swallowed, because a destructor must not throw.
    if (library_ && !exited_) {
        try {
            libExit();
        } catch (...) {
        }
    }
    if (library_) dlclose(library_);
    PQfinish(conn_);
}

void HostSession::exec(const char* sql, std::initializer_list<std::string> params) {
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p.c_str());
    // Parameters go as text, with null types and lengths and a text result format; the result is
    // freed before any throw.
    PGresult* r = PQexecParams(conn_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(r);
    std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(err);
}

void HostSession::writeHandOver(const HandOver& h) {
    // The hand-over is the host's own write, under its login's rights.
    exec("SET ROLE NONE");
    exec("SELECT pkg_kavri.set_empresa($1)", {std::to_string(h.company)});
    // Rows left from an earlier hand-over are removed first, so each name is written once.
    exec("DELETE FROM kavri.kavri_session WHERE name LIKE '*BDE*%'");
    const std::pair<const char*, std::string> rows[] = {
        {"LANGUAGE", std::to_string(h.language)},
        {"SERVER NAME", h.serverName},
        {"USER NAME", h.userName},
        {"PASSWORD", h.password},
        {"DEFAULT COMPANY", std::to_string(h.company)},
    };
    int order = 1;
    // n_value numbers the rows from 1 in the listed order, e.g. LANGUAGE gets 1 and DEFAULT
    // COMPANY gets 5.
    for (const auto& [name, value] : rows)
        exec("INSERT INTO kavri.kavri_session (name, c_value, n_value) VALUES ($1, $2, $3)",
             {std::string("*BDE*") + name, value, std::to_string(order++)});
    exec(kSetLibraryRole);
}

int HostSession::pendingHandOverRows() {
    PGresult* r = PQexec(conn_, "SELECT count(*) FROM kavri.kavri_session WHERE name LIKE '*BDE*%'");
    // -1 marks a failed count query, as distinct from 0 rows left.
    const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::stoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

std::vector<int> HostSession::companyCodes() {
    PGresult* r = PQexec(conn_, "SELECT codigo_empresa FROM kavri_fis.empresa ORDER BY codigo_empresa");
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string err = PQresultErrorMessage(r);
    std::vector<int> codes;
    // Rows are read only on success, and the error text is copied before PQclear so it can be
    // thrown after the result is freed.
    for (int row = 0; ok && row < PQntuples(r); ++row) codes.push_back(std::stoi(PQgetvalue(r, row, 0)));
    PQclear(r);
    if (!ok) throw std::runtime_error(err);
    return codes;
}

void HostSession::loadLibrary(const std::string& path) {
    library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
}

void* HostSession::symbol(const char* name) {
    if (!library_) throw std::runtime_error("the library is not loaded");
    void* s = dlsym(library_, name);
    if (!s) throw std::runtime_error(std::string("the library does not export ") + name);
    return s;
}

void HostSession::dbSync() { check(reinterpret_cast<DBSyncFn>(symbol("DBSync"))(nullptr, conn_, nullptr)); }

void HostSession::openDdaWindow(bool modal) {
    check(reinterpret_cast<ExIntegracaoFn>(symbol("Ex_F_IntegracaoDDA"))(nullptr, modal));
}

void HostSession::libExit() {
    const char* error = reinterpret_cast<LibExitFn>(symbol("LibExit"))();
    // exited_ is set before the error check, so the destructor does not repeat a LibExit that
    // failed.
    exited_ = true;
    check(error);
}

HandOver handOverFromConnection(PGconn* conn, int language, int company) {
    HandOver h;
    h.language = language;
    h.company = company;
    const std::string host = PQhost(conn) ? PQhost(conn) : "";
    const std::string port = PQport(conn) ? PQport(conn) : "";
    // Built as a libpq keyword string; a null part becomes empty text.
    h.serverName = "host=" + host + " port=" + port + " dbname=" + (PQdb(conn) ? PQdb(conn) : "");
    h.userName = PQuser(conn) ? PQuser(conn) : "";
    h.password = PQpass(conn) ? PQpass(conn) : "";
    return h;
}

}  // namespace kavri::host
