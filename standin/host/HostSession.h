#pragma once
// The host's side of the plug-in protocol: its own connection, the session
// hand-over rows, and the library's three exports called in the host's order.
#include <libpq-fe.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavri::host {

// An error an export of the library returned.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HandOver {
    int language = 1;  // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
    std::string serverName;
    std::string userName;
    std::string password;
};

class HostSession {
public:
    explicit HostSession(const std::string& conninfo);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    PGconn* connection() const { return conn_; }

    // Sets the session company and writes the "*BDE*" rows the library reads.
    void writeHandOver(const HandOver& handOver);
    // Rows of this session still named "*BDE*...".
    int pendingHandOverRows();
    // The codes of the companies the database holds, in order.
    std::vector<int> companyCodes();

    void loadLibrary(const std::string& path);
    // The exports; an error the library returns is raised as LibraryError.
    void dbSync();
    void openDdaWindow(bool modal);
    void libExit();

private:
    void exec(const char* sql, std::initializer_list<std::string> params = {});
    void* symbol(const char* name);

    PGconn* conn_ = nullptr;
    void* library_ = nullptr;
    bool exited_ = false;
};

// Parameters of the host's connection as the host names them.
HandOver handOverFromConnection(PGconn* conn, int language, int company);

}  // namespace kavri::host
