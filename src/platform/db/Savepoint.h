#pragma once
// A savepoint in the transaction in progress. PostgreSQL aborts the whole
// transaction on a failed statement; rolled back to a savepoint, it goes on,
// with only what ran since the savepoint undone. Destroyed without Release,
// it rolls back to itself (a failure then is swallowed: the destructor may
// run while an exception unwinds).
#include <string>

namespace kavri::db {

class Database;

class Savepoint {
public:
    // Raises DatabaseError when no transaction is in progress: outside one,
    // each statement commits at once and nothing could be rolled back.
    explicit Savepoint(Database& database);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Keeps what ran since the savepoint, as part of the transaction.
    void Release();
    // Undoes what ran since the savepoint; the transaction goes on.
    void Rollback();

private:
    Database& db_;
    std::string name_;
    std::size_t undoMark_ = 0;
    bool done_ = false;
};

}  // namespace kavri::db
