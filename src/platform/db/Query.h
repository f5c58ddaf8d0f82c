#pragma once
// A query of the dataset layer: SQL lines with ":name" parameters, the rows it
// returns (all fetched at Open), a cursor over them, the states browse, edit
// and insert, and cached updates written through an update object.
//
// Typical window use:
//
//   Query q("Data_Base");                      // found by alias at each run
//   q.SQL().Add("SELECT * FROM kavri_fin.titulo_pagar");
//   q.SQL().Add("WHERE sequencial_titulo_pagar = :chave");
//   q.ParamByName("chave").SetAsInteger(42);   // bound, never spliced
//   q.SetCachedUpdates(true);
//   q.SetUpdateObject(&Upd_TituloPagar);       // UpdateSQL with ModifySQL, ...
//   q.BeforePost = [this](Query& ds) { ... };
//   q.Open();
//   q.Edit();
//   q.FieldByName("VALOR").SetAsMoney(Money::FromCents(12345));
//   q.Post();                                  // into the cache only
//   Database& db = *q.GetDatabase();
//   if (!db.InTransaction()) db.StartTransaction();
//   try {
//       q.ApplyUpdates();                      // runs the update statements
//       db.Commit();
//   } catch (...) {
//       if (db.InTransaction()) db.Rollback(); // the rows stay pending
//       q.Edit();
//       throw;
//   }
//   q.CommitUpdates();                         // clears the cache
//
// A query created on an alias resolves it (Database::FindByAlias) each time it
// runs. Changing the SQL closes the query; parameters keep their values by
// name, also across a passage switched off and on again. Field names ignore case (the server answers in lower case, the
// windows write capitals). Errors raise DatabaseError.
//
// Without cached updates, Post and Delete write at once through the update
// object; a query with neither is read-only (Edit, Insert, Append and Delete
// raise). A table kept only in memory: cached updates, no update object,
// CommitUpdates instead of ApplyUpdates.
//
// Field names are the server's (lower case unless quoted in the SQL): quote
// them as they come (QuoteIdentifier(field.FieldName())) when building SQL.
// Parameter values: texts and numbers go untyped, so the server reads them as
// the context asks (as a literal); Money goes as numeric, dates as date and
// timestamp. Where the context fixes no type, cast in the SQL (":v::numeric").
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/Field.h"
#include "db/Param.h"
#include "db/QueryListener.h"
#include "db/SqlParams.h"
#include "db/SqlLines.h"
#include "db/UpdateSQL.h"
#include "db/Value.h"

namespace kavri::db {

class Database;

enum class UpdateStatus { Unmodified, Modified, Inserted };

enum class RowMatch { ByPosition, ByName };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // text fields: the field starts with the value
};

// A row kept across changes of position; valid while the row exists.
struct Bookmark {
    std::uint64_t rowId = 0;
    bool IsSet() const { return rowId != 0; }
    bool operator==(const Bookmark&) const = default;
};

class Query {
public:
    using Event = std::function<void(Query&)>;

    Query();
    explicit Query(Database& database);
    explicit Query(std::string databaseName);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // A name for messages ("Q_IntegracaoDDA").
    std::string Name;

    // --- database -----------------------------------------------------------
    void SetDatabase(Database* database);
    void SetDatabaseName(std::string alias);
    const std::string& DatabaseName() const { return alias_; }
    // The database bound directly, or the one the alias names now; nullptr if none.
    Database* GetDatabase() const;
    // The same, connected; raises naming the query and the alias when there is none.
    Database* RequireDatabase() const;

    // --- SQL and parameters -------------------------------------------------
    SqlLines& SQL() { return sql_; }
    const SqlLines& SQL() const { return sql_; }
    int ParamCount() const { return static_cast<int>(params_.size()); }
    Param& ParamAt(int index);
    Param& ParamByName(std::string_view name);  // raises when missing
    Param* FindParam(std::string_view name);

    // --- read-only --------------------------------------------------------------
    // The user's changes refused: Edit, Insert, Append, Delete, Post and an
    // ApplyUpdates with rows pending raise; listeners hear of each switch
    // (data-aware controls stop taking input). A row already in edit keeps
    // taking the program's field values; it can then only be cancelled.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    // Open runs the statement through Database::RunReadOnly, so that SQL
    // carrying a typed criterion cannot write (a function that inserts, a
    // nextval): the write raises and nothing is changed, nor is a caller's
    // transaction disturbed.
    bool ReadOnlyOpen() const { return readOnlyOpen_; }
    void SetReadOnlyOpen(bool on) { readOnlyOpen_ = on; }

    // --- running --------------------------------------------------------------
    void Open();
    // Forgets the rows and gives their memory back.
    void Close();
    void SetActive(bool active) { active ? Open() : Close(); }
    bool Active() const { return state_ != DataSetState::Inactive; }
    // Runs a statement that needs no cursor.
    void ExecSQL();
    // Rows touched by the last ExecSQL (or rows returned by the last Open).
    std::int64_t RowsAffected() const { return rowsAffected_; }

    // --- fields -------------------------------------------------------------
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& FieldAt(int index);
    const Field& FieldAt(int index) const;
    Field& FieldByName(std::string_view name);  // raises when missing
    const Field& FieldByName(std::string_view name) const;
    Field* FindField(std::string_view name);
    const Field* FindField(std::string_view name) const;
    // A calculated or display field; kept across Close and Open, listed after
    // the data fields. Only while closed.
    Field& AddField(std::string name, FieldType type, FieldKind kind);
    // Value of a field in any row, without moving the cursor (for grids).
    const Value& ValueAt(int row, int fieldIndex) const;

    // --- navigation -----------------------------------------------------------
    void First();
    void Next();
    void Prior();
    void Last();
    void MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return rows_.empty(); }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // 1-based position of the current row; 0 when there is none.
    int RecNo() const { return current_ < 0 ? 0 : current_ + 1; }
    void SetRecNo(int recNo);
    Bookmark GetBookmark() const;
    bool BookmarkValid(const Bookmark& bookmark) const;
    void GotoBookmark(const Bookmark& bookmark);  // raises when the row is gone
    // The same without moving: the bookmark of a 0-based row, and the row of a bookmark (-1 when gone).
    Bookmark BookmarkAt(int row) const;
    int RowOf(const Bookmark& bookmark) const;
    // fieldNames separated by ';', one value per field. Moves to the first
    // matching row and returns true; otherwise stays and returns false.
    bool Locate(std::string_view fieldNames, const std::vector<Value>& values,
                LocateOptions options = {});
    void DisableControls() { ++controlsDisabled_; }
    void EnableControls();
    bool ControlsDisabled() const { return controlsDisabled_ > 0; }

    // --- states -------------------------------------------------------------
    DataSetState State() const { return state_; }
    // Edit of an empty query inserts. No-op while editing or inserting.
    void Edit();
    void Insert();  // a new row before the current one
    void Append();  // a new row at the end
    void Post();
    void Cancel();
    void Delete();  // in the insert state the same as Cancel
    // A field changed since Edit or Insert.
    bool Modified() const { return modified_; }

    // Replaces the current row's data fields with the current row of source
    // (by position or by name; unmatched fields keep their values) without
    // writing anything: the row then counts as unchanged, and an edit or
    // insert in progress ends in the browse state. No Post events run.
    void RefreshRowFrom(const Query& source, RowMatch match);

    // --- cached updates -----------------------------------------------------
    bool CachedUpdates() const { return cachedUpdates_; }
    // Switching off with updates pending raises.
    void SetCachedUpdates(bool on);
    UpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(UpdateSQL* updateObject) { updateObject_ = updateObject; }
    // Posts a pending edit, then writes every changed, inserted and deleted
    // row not yet written (deletions first, then rows in order), all or
    // nothing (Database::RunAtomically): outside a transaction in one of its
    // own, inside a caller's in a savepoint. Each write must touch exactly
    // one row. On failure nothing of this apply is stored or counts as
    // written, the caller's transaction goes on, and the failure propagates.
    // Rows written in a caller's transaction count as written until it
    // commits: its rollback (or one of a savepoint made before the apply, a
    // failed COMMIT, a lost connection) gives them back their pending state,
    // so that the next apply stores them once.
    // Raises when rows are pending and there is no update object.
    void ApplyUpdates();
    // Clears the cache: the current values become the original ones.
    void CommitUpdates();
    // Back to the original rows: edits undone, inserted rows removed,
    // deleted rows back.
    void CancelUpdates();
    // Rows changed, inserted or deleted since the last CommitUpdates
    // (written or not).
    bool UpdatesPending() const;
    UpdateStatus GetUpdateStatus() const;

    // --- events -------------------------------------------------------------
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll;
    // Set the calculated fields of the current row (runs for every row on Open).
    Event OnCalcFields;
    // The steps of the base window that owns the query, each run just before
    // the event of the same name: the events above stay the window's, and
    // assigning one drops no step of its base.
    struct BaseSteps {
        Event AfterOpen, AfterPost, AfterDelete;
    };
    BaseSteps Base;

    void AddListener(QueryListener* listener);
    void RemoveListener(QueryListener* listener);

private:
    friend class Field;
    friend class Database;
    struct Row {
        std::uint64_t id = 0;
        std::vector<Value> values;    // one per field
        // Data fields as read or last committed; empty while they are the
        // values themselves, so that rows never changed are held once.
        std::vector<Value> original;
        UpdateStatus status = UpdateStatus::Unmodified;
        bool written = false;         // applied since the last CommitUpdates
        const std::vector<Value>& Original() const { return original.empty() ? values : original; }
    };

    // A row's pending state before an apply wrote it.
    struct Unwritten {
        std::uint64_t id;
        UpdateStatus status;
        std::vector<Value> original;
    };
    // The rows back to their state before the apply that wrote them.
    void Unwrite(const std::vector<Unwritten>& rows);
    // A row's written mark may belong to a transaction the connection lost.
    void CheckWrittenMarks();

    void SqlChanged();
    void DetachDatabase();
    Row& CurrentRow();
    const Row& CurrentRow() const;
    const Value& FieldValue(const Field& f) const;
    const Value& FieldOldValue(const Field& f) const;
    bool FieldModified(const Field& f) const;
    void SetFieldValue(Field& f, const Value& v);
    void FieldFormatChanged(Field& f);
    void CheckActive() const;
    void CheckBrowseMode();
    void CheckWritable() const;
    void BeginNewRow(bool append);
    void MoveTo(int index);
    void DoScroll(int index);
    void CalcRow(int index);
    void NotifyRowValues(std::span<Field* const> set, bool calculated);
    void WriteRow(Row& row, UpdateKind kind);
    void Reindex();
    void Run(Event& e) { if (e) e(*this); }
    void Notify(const std::function<void(QueryListener&)>& f);

    Database* database_ = nullptr;
    Database* openOn_ = nullptr;
    std::string alias_;
    SqlLines sql_;
    ParsedSql parsed_;
    std::vector<std::unique_ptr<Param>> params_;
    std::unordered_map<std::string, std::size_t> paramIndex_;  // folded name -> position in params_
    std::vector<std::unique_ptr<Param>> retiredParams_;  // names gone from the SQL, values kept
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    std::vector<QueryListener*> listeners_;
    UpdateSQL* updateObject_ = nullptr;
    DataSetState state_ = DataSetState::Inactive;
    int current_ = -1;
    int calcRow_ = -1;
    int controlsDisabled_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    bool cachedUpdates_ = false;
    bool readOnly_ = false;
    bool readOnlyOpen_ = false;
    int dataFieldCount_ = 0;
    std::vector<bool> fieldModified_;
    std::int64_t rowsAffected_ = 0;
    std::uint64_t nextRowId_ = 1;
    std::unique_ptr<Row> editBackup_;
};

}  // namespace kavri::db
