// Cached updates of a query, written through its update object: one row at a
// time without a cache, pipelined in one batch by ApplyUpdates.
#include <algorithm>
#include <optional>

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/Pg.h"
#include "db/Pipeline.h"
#include "db/Query.h"

namespace kavri::db {

namespace {

// Also true for empty text, so an unset statement counts as missing.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

const char* KindName(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Modify: return "alteração";
        case UpdateKind::Insert: return "inclusão";
        case UpdateKind::Delete: return "exclusão";
    }
    return "";
}

// sql is the statement as written, used in error messages; parsed.serverSql is what gets executed
// and parsed.names lists its parameters in order.
struct UpdateStatement {
    std::string sql;
    ParsedSql parsed;
};

// Throws, naming the update object and the kind, when that kind's statement is empty or whitespace
// only, so a missing statement only fails once a row of that kind is sent.
UpdateStatement StatementFor(const UpdateSQL& updateObject, UpdateKind kind, const std::string& queryName) {
    std::string sql = updateObject.SQL(kind).Text();
    if (IsBlank(sql))
        throw DatabaseError("O objeto de atualização " + updateObject.Name() + " não tem comando de " + KindName(kind) +
                            " para uma linha da consulta " + queryName);
    ParsedSql parsed = ParseParams(sql);
    return {std::move(sql), std::move(parsed)};
}

// ":name" binds the row's value of field name, ":OLD_name" its original one.
std::vector<pg::Bound> RowValues(const Query& q, const std::vector<Value>& values, const std::vector<Value>& original,
                                 const UpdateStatement& st) {
    std::vector<pg::Bound> out;
    out.reserve(st.parsed.names.size());
    // ":OLD_price", with price a data field, binds original[price]; ":price" binds values[price].
    // The OLD_ prefix is compared with SameName. A name starting with OLD_ whose rest is no data
    // field is looked up whole, so a data field actually named OLD_x still binds. Unknown names
    // and non-data fields raise DatabaseError carrying the statement text.
    for (const auto& name : st.parsed.names) {
        const bool old = name.size() > 4 && SameName(std::string_view(name).substr(0, 4), "OLD_");
        const Field* f = old ? q.FindField(std::string_view(name).substr(4)) : nullptr;
        if (!f || f->Kind() != FieldKind::Data) {
            f = q.FindField(name);
            if (f && f->Kind() != FieldKind::Data) f = nullptr;
            if (!f)
                throw DatabaseError("Objeto de atualização " + q.UpdateObject()->Name() + ": o parâmetro '" + name +
                                        "' não é campo da consulta " + q.Name,
                                    st.sql);
            out.push_back({values[static_cast<std::size_t>(f->Index())], f->DataType()});
        } else {
            out.push_back({original[static_cast<std::size_t>(f->Index())], f->DataType()});
        }
    }
    return out;
}

// A write meant for one row: one that reports no row touched lost its target
// (changed or removed meanwhile), one that touched several had no unique key.
// A statement of another kind (a function call) is not checked.
void CheckOneRowTouched(const PGresult* r, const std::string& sql) {
    const std::string_view status = PQcmdStatus(const_cast<PGresult*>(r));
    // The command tag decides: only statements whose status starts with UPDATE, DELETE or INSERT
    // are counted.
    if (!status.starts_with("UPDATE") && !status.starts_with("DELETE") && !status.starts_with("INSERT")) return;
    const std::int64_t touched = pg::AffectedRows(r);
    if (touched == 0)
        throw DatabaseError("Falha na atualização: o registro não foi encontrado (alterado ou excluído por outro usuário)", sql);
    if (touched != 1)
        throw DatabaseError("Falha na atualização: " + std::to_string(touched) + " registros atingidos onde se esperava um",
                            sql);
}

}  // namespace

void Query::SetCachedUpdates(bool on) {
    // Switching off while changes are pending raises DatabaseError, so the queue is never silently
    // dropped.
    if (on == cachedUpdates_) return;
    if (!on && UpdatesPending())
        throw DatabaseError("Consulta " + Name + ": há atualizações pendentes");
    cachedUpdates_ = on;
}

// Rows already written by ApplyUpdates keep their status until CommitUpdates, so they still count
// as pending.
bool Query::UpdatesPending() const {
    return !deleted_.empty() ||
           std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::GetUpdateStatus() const {
    if (!Active() || current_ < 0) return UpdateStatus::Unmodified;
    return rows_[static_cast<std::size_t>(current_)].status;
}

void Query::WriteRow(Row& row, UpdateKind kind) {
    // Used by Post and Delete without a cache: one statement per row, which must touch exactly one
    // row; the error propagates to the caller.
    if (!updateObject_) throw DatabaseError("Consulta " + Name + ": sem objeto de atualização");
    const UpdateStatement st = StatementFor(*updateObject_, kind, Name);
    Database* db = RequireDatabase();
    pg::Result r = pg::Execute(db->Handle(), st.parsed.serverSql, RowValues(*this, row.values, row.Original(), st), st.sql);
    CheckOneRowTouched(r.get(), st.sql);
}

// Called before Post, Delete and ApplyUpdates read the written marks; runs UndoLostTransaction on
// the database the query was opened on, if any.
void Query::CheckWrittenMarks() {
    if (openOn_) openOn_->UndoLostTransaction();
}

void Query::ApplyUpdates() {
    CheckBrowseMode();
    if (!cachedUpdates_) throw DatabaseError("Consulta " + Name + ": as atualizações em memória não estão ativadas");
    CheckWrittenMarks();
    struct Work {
        Row* row;
        UpdateKind kind;
    };
    std::vector<Work> work;
    // Queued deletes go first, then inserts and modifications in row order. Rows marked written by
    // an earlier ApplyUpdates are skipped, so calling it again before CommitUpdates sends nothing.
    for (Row& r : deleted_)
        if (!r.written) work.push_back({&r, UpdateKind::Delete});
    for (Row& r : rows_)
        if (r.status != UpdateStatus::Unmodified && !r.written)
            work.push_back({&r, r.status == UpdateStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify});
    // With nothing to send it returns before checking writability or the update object.
    if (work.empty()) return;
    CheckWritable();
    if (!updateObject_) throw DatabaseError("Consulta " + Name + ": sem objeto de atualização");
    // One parsed statement per kind, indexed by the kind's underlying value, all prepared before
    // anything is sent, so a missing statement fails with no write done.
    std::optional<UpdateStatement> statements[3];
    for (const Work& w : work) {
        auto& st = statements[static_cast<int>(w.kind)];
        if (!st) st = StatementFor(*updateObject_, w.kind, Name);
    }
    Database* db = RequireDatabase();
    // Read before RunAtomically: it records whether the batch joins a transaction that was already
    // open.
    const bool callersTransaction = db->InTransaction();
    // The batch runs through RunAtomically and is pipelined by RunBatch; each result must touch
    // exactly one row, and a failure surfaces as the cause carried by BatchError.
    db->RunAtomically([&] {
        try {
            pg::RunBatch(
                db->Handle(), work.size(),
                [&](std::size_t i) {
                    const UpdateStatement& st = *statements[static_cast<int>(work[i].kind)];
                    return pg::BatchItem{&st.parsed.serverSql, &st.sql,
                                         RowValues(*this, work[i].row->values, work[i].row->Original(), st)};
                },
                [&](std::size_t i, const PGresult* r) {
                    CheckOneRowTouched(r, statements[static_cast<int>(work[i].kind)]->sql);
                });
        } catch (const BatchError& e) {
            throw e.Cause();  // the server's own message, as a single write gives it
        }
    });
    // Rows are marked written only after the whole batch succeeded. If a transaction was already
    // open, each row's prior status and original are saved and registered with AddUndo under this
    // query, so Unwrite can put them back.
    std::vector<Unwritten> before;
    if (callersTransaction) before.reserve(work.size());
    for (const Work& w : work) {
        if (callersTransaction) before.push_back({w.row->id, w.row->status, w.row->original});
        w.row->written = true;
    }
    if (callersTransaction) db->AddUndo(this, [this, before = std::move(before)] { Unwrite(before); });
}

void Query::Unwrite(const std::vector<Unwritten>& rows) {
    auto byId = [](std::vector<Row>& in, std::uint64_t id) {
        return std::find_if(in.begin(), in.end(), [id](const Row& r) { return r.id == id; });
    };
    // Each saved id is restored wherever that row now lives: among the rows, in the edit backup,
    // so a later Cancel does not bring the written mark back, and among queued deletes. Ids no
    // longer present are passed over.
    for (const Unwritten& u : rows) {
        auto back = [&u](Row& r) {
            r.status = u.status;
            r.original = u.original;
            r.written = false;
        };
        if (auto r = byId(rows_, u.id); r != rows_.end()) back(*r);
        if (editBackup_ && editBackup_->id == u.id) back(*editBackup_);
        if (auto d = byId(deleted_, u.id); d != deleted_.end()) {
            if (u.status == UpdateStatus::Inserted)
                deleted_.erase(d);  // its insert is undone: nothing left to delete
            else
                back(*d);
        }
    }
}

// Makes the current state the baseline without sending anything: statuses go to Unmodified,
// originals and written marks are cleared, queued deletes are forgotten.
void Query::CommitUpdates() {
    CheckActive();
    for (int i = 0; i < RecordCount(); ++i) {
        Row& r = rows_[static_cast<std::size_t>(i)];
        // A row being inserted is left as it is. For a row in edit, the backup is reset like a
        // committed row while the row keeps the backup's values as its original.
        const bool editing = i == current_ && state_ != DataSetState::Browse;
        if (editing && state_ == DataSetState::Insert) continue;
        Row& committed = editing ? *editBackup_ : r;
        if (editing) r.original = committed.values;  // the row in edit differs from what was committed
        committed.original.clear();
        committed.status = r.status = UpdateStatus::Unmodified;
        committed.written = r.written = false;
    }
    deleted_.clear();
}

void Query::CancelUpdates() {
    CheckActive();
    // Any open edit or insert is dropped first; then all cached changes are undone inside one
    // reset.
    Cancel();
    Notify([this](QueryListener& l) { l.QueryAboutToReset(*this); });
    const std::uint64_t currentId = current_ >= 0 ? rows_[static_cast<std::size_t>(current_)].id : 0;
    std::erase_if(rows_, [](const Row& r) { return r.status == UpdateStatus::Inserted; });
    for (Row& d : deleted_) rows_.push_back(std::move(d));
    deleted_.clear();
    // Queued deletes come back and every row is sorted by id, so restored rows return among the
    // others in id order.
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    for (Row& r : rows_) {
        // Only the data fields, the first dataFieldCount_ values, are copied back from original;
        // CalcRow below recomputes the calculated ones.
        if (!r.original.empty()) std::copy_n(r.original.begin(), dataFieldCount_, r.values.begin());
        r.status = UpdateStatus::Unmodified;
        r.written = false;
    }
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == currentId; });
    // The cursor stays on the same row id if it survived; otherwise it goes to row 0, or -1 when
    // nothing is left.
    current_ = rows_.empty() ? -1 : it != rows_.end() ? static_cast<int>(it - rows_.begin()) : 0;
    bof_ = eof_ = rows_.empty();
    for (int i = 0; i < RecordCount(); ++i) CalcRow(i);
    Notify([this](QueryListener& l) { l.QueryReset(*this); });
    Notify([this](QueryListener& l) { l.Scrolled(*this, current_); });
}

// Overwrites the current row's data fields from the source's current row, matched by field name or
// by position among data fields. Fields with no match keep their values: by position, with 4 data
// fields here and 3 in source, the fourth stays. Original is overwritten too and status reset, so
// the row is no longer pending, and an open edit ends without restoring its backup.
void Query::RefreshRowFrom(const Query& source, RowMatch match) {
    CheckActive();
    if (current_ < 0) throw DatabaseError("Consulta " + Name + ": nenhum registro atual");
    if (state_ == DataSetState::Insert) throw DatabaseError("Consulta " + Name + ": não é possível reler um registro em inclusão");
    if (!source.Active() || source.current_ < 0) throw DatabaseError("Consulta " + source.Name + ": nenhum registro atual");
    Row& row = rows_[static_cast<std::size_t>(current_)];
    std::vector<Field*> copied;
    for (int i = 0; i < dataFieldCount_; ++i) {
        const Field& f = *fields_[static_cast<std::size_t>(i)];
        const Field* from = nullptr;
        if (match == RowMatch::ByName)
            from = source.FindField(f.FieldName());
        else if (i < source.dataFieldCount_)
            from = source.fields_[static_cast<std::size_t>(i)].get();
        if (!from) continue;
        row.values[static_cast<std::size_t>(i)] = ConvertTo(from->AsValue(), f.DataType());
        if (!row.original.empty()) row.original[static_cast<std::size_t>(i)] = row.values[static_cast<std::size_t>(i)];
        copied.push_back(fields_[static_cast<std::size_t>(i)].get());
    }
    row.status = UpdateStatus::Unmodified;
    row.written = false;
    const bool wasEditing = state_ == DataSetState::Edit;
    state_ = DataSetState::Browse;
    editBackup_.reset();
    modified_ = false;
    CalcRow(current_);
    NotifyRowValues(copied, true);
    if (wasEditing) Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
}

}  // namespace kavri::db
