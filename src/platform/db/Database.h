#pragma once
// The database component: one libpq connection that queries reach through
// their alias ("Data_Base"). Either attached to the host's open PGconn*
// (never closed here, no after-connect step) or connected by itself from its
// parameters ("SERVER NAME", "USER NAME", "PASSWORD"; AfterConnect runs).
//
// Without StartTransaction every statement commits on its own (autocommit).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <libpq-fe.h>

#include "db/ParamLines.h"

namespace kavri::db {

class Query;

class Database {
public:
    explicit Database(std::string databaseName = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The alias under which queries find it; lookup ignores case.
    const std::string& DatabaseName() const { return name_; }
    void SetDatabaseName(std::string name);
    // The database registered under alias (any case), or nullptr. When
    // several share an alias, the one registered last.
    static Database* FindByAlias(std::string_view alias);

    ParamLines& Params() { return params_; }
    const ParamLines& Params() const { return params_; }

    // Binds to the host's connection; closes a connection held before.
    void Attach(PGconn* handle);
    // Forgets the attached handle without closing it.
    void Detach();
    // Connects from Params, then runs AfterConnect (a failure there closes
    // the connection again and propagates). No-op when connected.
    void Open();
    // Closes every dataset, then the connection (an attached handle is only
    // detached). A transaction in progress on an own connection is lost.
    void Close();
    bool Connected() const { return conn_ != nullptr; }
    bool Attached() const { return conn_ != nullptr && !owned_; }
    // The connection; raises DatabaseError when not connected.
    PGconn* Handle() const;

    // Closes every query open on this database.
    void CloseDatasets();

    void StartTransaction();  // raises when one is already in progress
    // A COMMIT that fails ends the transaction as rolled back.
    void Commit();
    void Rollback();
    // True from StartTransaction (or a BEGIN sent by a statement) to its end,
    // also after a failed statement until Rollback.
    bool InTransaction() const;

    std::function<void(Database&)> AfterConnect;

    // Runs one statement without parameters; raises DatabaseError on failure.
    void ExecSQL(const std::string& sql);

    // text as a string literal to splice into this connection's SQL, quoted by
    // libpq: with a backslash in it, E'...' with the backslash doubled, so that
    // it reads back as text whatever standard_conforming_strings the session
    // has. Raises DatabaseError when not connected, or for text that is not
    // valid in the connection's encoding.
    std::string QuoteLiteral(std::string_view text) const;

    // Runs step all or nothing: in a transaction of its own (committed at the
    // end) when none is in progress, inside a Savepoint of the caller's
    // otherwise. On failure what the step wrote is undone, the caller's
    // transaction stays usable, and the failure propagates.
    void RunAtomically(const std::function<void()>& step);
    // For a step whose error is ignored, the next step running: runs it as
    // RunAtomically does and returns false on a DatabaseError, with what the
    // step wrote undone and the caller's transaction still usable. Other
    // exceptions propagate.
    bool IgnoreErrors(const std::function<void()>& step);
    // Runs step so that it can write nothing: every write it attempts raises
    // (SQLSTATE 25006) and whatever else it changed (a setting, a temporary
    // table) is undone at the end. Outside a transaction in a read-only one
    // of its own; inside a caller's in a savepoint made read-only (PostgreSQL
    // lets a transaction turn read-only at any point and gives the savepoint's
    // end back the mode before it), rolled back to at the end, so the caller's
    // transaction and its writes go on untouched, also when the step fails.
    void RunReadOnly(const std::function<void()>& step);

private:
    friend class Query;
    friend class Savepoint;
    void Register(Query* q);
    void Unregister(Query* q);

    // What the layer keeps in memory of the writes of the transaction in
    // progress (the rows a cached query counts as written) is undone with
    // them: by a rollback of the transaction, or of a savepoint made before
    // the step was added, by a COMMIT that fails, and by a transaction that
    // ended unseen (lost with the connection; every commit goes through
    // Commit). A commit keeps it.
    void AddUndo(Query* owner, std::function<void()> undo);
    std::size_t UndoMark() const { return undo_.size(); }
    // Undoes, last first, the steps added since mark.
    void UndoSince(std::size_t mark);
    // The steps of a transaction no longer in progress that Commit never saw end.
    void UndoLostTransaction();

    struct Undo {
        Query* owner;  // null once the query is gone
        std::function<void()> undo;
    };

    std::string name_;
    ParamLines params_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    std::vector<Query*> queries_;
    std::vector<Undo> undo_;
};

}  // namespace kavri::db
