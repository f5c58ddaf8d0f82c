/*
 * Wraps a named SQL savepoint: the constructor requires an open transaction, issues SAVEPOINT and
 * records the database's undo mark. Rollback first runs the undo actions registered since that
 * mark, then rolls back to and releases the savepoint. done_ makes Release and Rollback act once;
 * the destructor rolls back unless one ran.
 */
#include "db/Savepoint.h"

#include <atomic>

#include "db/Database.h"
#include "db/DatabaseError.h"

namespace kavri::db {

namespace {
std::string NextName() {
    // Atomic counter, so names stay distinct across threads within the process.
    static std::atomic<unsigned long long> counter{0};
    return "kavri_sp_" + std::to_string(++counter);
}
}  // namespace

Savepoint::Savepoint(Database& database) : db_(database), name_(NextName()) {
    if (!db_.InTransaction())
        throw DatabaseError("Um ponto de salvamento precisa de uma transação em andamento em " + db_.DatabaseName());
    db_.ExecSQL("SAVEPOINT " + name_);
    undoMark_ = db_.UndoMark();
}

Savepoint::~Savepoint() {
    if (done_) return;
    try {
        Rollback();
    } catch (const DatabaseError&) {
        // The connection or the transaction is gone: nothing left to undo.
    }
}

void Savepoint::Release() {
    if (done_) return;
    done_ = true;
    db_.ExecSQL("RELEASE SAVEPOINT " + name_);
}

void Savepoint::Rollback() {
    if (done_) return;
    done_ = true;
    // The transaction is already gone: no savepoint left to roll back, so only the lost
    // transaction's undo runs.
    if (!db_.InTransaction()) return db_.UndoLostTransaction();
    db_.UndoSince(undoMark_);
    db_.ExecSQL("ROLLBACK TO SAVEPOINT " + name_);
    db_.ExecSQL("RELEASE SAVEPOINT " + name_);
}

}  // namespace kavri::db
