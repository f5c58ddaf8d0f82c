// Cursor movement and the browse / edit / insert states of a query.
#include <algorithm>

#include "db/DatabaseError.h"
#include "db/Query.h"

namespace kavri::db {

namespace {

// Splits a ';'-separated list of field names, trimming spaces around each and dropping empty
// entries: "a; b;;c " gives a, b and c.
std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> out;
    while (!names.empty()) {
        const auto sep = names.find(';');
        std::string_view n = names.substr(0, sep);
        while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
        while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
        if (!n.empty()) out.emplace_back(n);
        if (sep == std::string_view::npos) break;
        names.remove_prefix(sep + 1);
    }
    return out;
}

// With partialKey the field only has to start with the wanted text ("Silva" matches "Sil");
// without it the lengths must be equal, so the head compared is the whole field. caseInsensitive
// compares through SameName instead of ==.
bool TextMatches(const std::string& field, const std::string& wanted, LocateOptions options) {
    if (options.partialKey ? field.size() < wanted.size() : field.size() != wanted.size()) return false;
    const std::string_view head = std::string_view(field).substr(0, wanted.size());
    return options.caseInsensitive ? SameName(head, wanted) : head == wanted;
}

}  // namespace

// Every cursor move goes through here, so BeforeScroll runs while current_ still holds the old
// row, and listeners and AfterScroll see the new one.
void Query::DoScroll(int index) {
    Run(BeforeScroll);
    current_ = index;
    Notify([this](QueryListener& l) { l.Scrolled(*this, current_); });
    Run(AfterScroll);
}

// Out-of-range targets are clamped, not rejected: with 5 rows, MoveTo(9) lands on row 4 and
// MoveTo(-2) on row 0. Moving to the row already current sends no Scrolled and runs no scroll
// events.
void Query::MoveTo(int index) {
    CheckBrowseMode();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    index = std::clamp(index, 0, RecordCount() - 1);
    bof_ = eof_ = false;
    if (index != current_) DoScroll(index);
}

// bof_ is set even when rows exist; eof_ only when the query is empty, in which case nothing
// scrolls.
void Query::First() {
    CheckBrowseMode();
    bof_ = true;
    eof_ = rows_.empty();
    if (!rows_.empty()) DoScroll(0);
}

// Mirror of First: eof_ is always set, bof_ only on an empty query.
void Query::Last() {
    CheckBrowseMode();
    eof_ = true;
    bof_ = rows_.empty();
    if (!rows_.empty()) DoScroll(RecordCount() - 1);
}

void Query::Next() { MoveBy(1); }

void Query::Prior() { MoveBy(-1); }

// bof_ and eof_ report whether the step ran past an end, not whether the cursor sits on the first
// or last row: with 3 rows and current_ 2, MoveBy(1) targets 3, stays on 2 without scrolling and
// sets eof_; MoveBy(-1) from 2 clears both.
void Query::MoveBy(int distance) {
    CheckBrowseMode();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    const int target = current_ + distance;
    const int last = RecordCount() - 1;
    const int reached = std::clamp(target, 0, last);
    if (reached != current_) DoScroll(reached);
    bof_ = target < 0;
    eof_ = target > last;
}

// RecNo is 1-based, so 1 maps to row 0; MoveTo clamps the rest.
void Query::SetRecNo(int recNo) { MoveTo(recNo - 1); }

// A bookmark holds the row's id, not its position, so it still finds the row after inserts or
// deletes elsewhere; inactive or empty queries give an unset one.
Bookmark Query::GetBookmark() const {
    if (!Active() || current_ < 0) return {};
    return Bookmark{rows_[static_cast<std::size_t>(current_)].id};
}

bool Query::BookmarkValid(const Bookmark& bookmark) const { return RowOf(bookmark) >= 0; }

Bookmark Query::BookmarkAt(int row) const {
    if (!Active() || row < 0 || row >= RecordCount()) return {};
    return Bookmark{rows_[static_cast<std::size_t>(row)].id};
}

// Linear search by id; -1 for an unset bookmark or a row no longer present, such as one deleted or
// dropped by CancelUpdates.
int Query::RowOf(const Bookmark& bookmark) const {
    if (!bookmark.IsSet()) return -1;
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == bookmark.rowId; });
    return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

void Query::GotoBookmark(const Bookmark& bookmark) {
    CheckBrowseMode();
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == bookmark.rowId; });
    // Unset and stale bookmarks both raise DatabaseError before the cursor moves.
    if (!bookmark.IsSet() || it == rows_.end()) throw DatabaseError("Consulta " + Name + ": registro não encontrado");
    MoveTo(static_cast<int>(it - rows_.begin()));
}

// The number of names after splitting must equal values.size(). Each value is converted to its
// field's type, then rows are scanned from the top; the first row where every field matches
// becomes current and true is returned. With no match the cursor stays put and false is returned.
bool Query::Locate(std::string_view fieldNames, const std::vector<Value>& values, LocateOptions options) {
    CheckBrowseMode();
    std::vector<const Field*> fields;
    for (const auto& name : SplitNames(fieldNames)) fields.push_back(&FieldByName(name));
    if (fields.size() != values.size())
        throw DatabaseError("Consulta " + Name + ": Locate precisa de um valor por campo");
    std::vector<Value> wanted;
    for (std::size_t k = 0; k < fields.size(); ++k) wanted.push_back(ConvertTo(values[k], fields[k]->DataType()));
    for (int i = 0; i < RecordCount(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        bool match = true;
        for (std::size_t k = 0; k < fields.size() && match; ++k) {
            const Value& have = row.values[static_cast<std::size_t>(fields[k]->Index())];
            const auto* text = std::get_if<std::string>(&have);
            const auto* want = std::get_if<std::string>(&wanted[k]);
            // Text options apply only when both the row value and the wanted value hold strings;
            // any other pair, such as a number or a null against text, is compared with Value's
            // ==.
            match = text && want ? TextMatches(*text, *want, options) : have == wanted[k];
        }
        if (match) {
            MoveTo(i);
            return true;
        }
    }
    return false;
}

// --- states -----------------------------------------------------------------

void Query::Edit() {
    CheckActive();
    // Already editing or inserting: nothing happens and no events run.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    // An empty query has no row to edit, so Edit starts an insert instead.
    if (rows_.empty()) {
        Insert();
        return;
    }
    CheckWritable();
    Run(BeforeEdit);
    // Copy of the row before any change: Cancel restores it, Delete falls back to it, and Post
    // uses its values as the new original of a row already written by ApplyUpdates.
    editBackup_ = std::make_unique<Row>(rows_[static_cast<std::size_t>(current_)]);
    modified_ = false;
    std::fill(fieldModified_.begin(), fieldModified_.end(), false);
    state_ = DataSetState::Edit;
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    Run(AfterEdit);
}

void Query::Insert() { BeginNewRow(false); }

void Query::Append() { BeginNewRow(true); }

// The new row goes before the current one for Insert, at the end for Append or when no row is
// current: with 3 rows and current_ 1, Insert puts it at 1 and the old row 1 moves to 2, Append
// puts it at 3. Its id comes from nextRowId_, so it exceeds every id handed out here before.
void Query::BeginNewRow(bool append) {
    CheckActive();
    CheckWritable();
    CheckBrowseMode();
    Run(BeforeInsert);
    Run(BeforeScroll);
    const int at = append || current_ < 0 ? RecordCount() : current_;
    Row row;
    row.id = nextRowId_++;
    row.values.resize(fields_.size());
    row.original.resize(fields_.size());
    Notify([&](QueryListener& l) { l.RowAboutToBeInserted(*this, at); });
    rows_.insert(rows_.begin() + at, std::move(row));
    current_ = at;
    bof_ = eof_ = false;
    Notify([&](QueryListener& l) { l.RowInserted(*this, at); });
    std::fill(fieldModified_.begin(), fieldModified_.end(), false);
    state_ = DataSetState::Insert;
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    // OnNewRecord runs in Insert state and modified_ is cleared after it, so defaults it assigns
    // do not mark the row modified; CalcRow then computes calculated fields from those defaults.
    Run(OnNewRecord);
    modified_ = false;
    CalcRow(current_);
    Notify([this](QueryListener& l) { l.Scrolled(*this, current_); });
    Run(AfterInsert);
    Run(AfterScroll);
}

void Query::Post() {
    CheckActive();
    // Post outside Edit or Insert does nothing and runs no events.
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    CheckWritable();
    Run(BeforePost);
    if (cachedUpdates_) CheckWrittenMarks();
    Row& row = rows_[static_cast<std::size_t>(current_)];
    const bool inserting = state_ == DataSetState::Insert;
    // In cached mode nothing is sent: a new row becomes Inserted; a row already written becomes
    // Modified again with written cleared, so the next ApplyUpdates sends it; an Inserted or
    // Modified row keeps its status, so a cached insert edited again is still inserted.
    if (cachedUpdates_) {
        if (inserting) {
            row.status = UpdateStatus::Inserted;
        } else if (row.written) {
            // Written but not committed: the written values are now the original ones.
            row.original = editBackup_->values;
            row.status = UpdateStatus::Modified;
            row.written = false;
        } else if (row.status == UpdateStatus::Unmodified) {
            row.status = UpdateStatus::Modified;
        }
    } else {
        // Without a cache the row is written at once; if WriteRow throws, state_ is untouched and
        // the row stays in edit. Clearing original makes the posted values the row's baseline.
        WriteRow(row, inserting ? UpdateKind::Insert : UpdateKind::Modify);
        row.original.clear();
    }
    state_ = DataSetState::Browse;
    editBackup_.reset();
    modified_ = false;
    CalcRow(current_);
    NotifyRowValues({}, true);
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    // Base.AfterPost runs before the query's own AfterPost.
    Run(Base.AfterPost);
    Run(AfterPost);
}

void Query::Cancel() {
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    Run(BeforeCancel);
    // A cancelled insert takes its row out. With 4 rows after an Insert at 1, removal leaves 3 and
    // current_ stays 1, on the row that was current before Insert; after an Append at 3 it becomes
    // 2.
    if (state_ == DataSetState::Insert) {
        const int at = current_;
        Notify([&](QueryListener& l) { l.RowAboutToBeRemoved(*this, at); });
        rows_.erase(rows_.begin() + at);
        current_ = rows_.empty() ? -1 : std::min(at, RecordCount() - 1);
        Notify([&](QueryListener& l) { l.RowRemoved(*this, at); });
        bof_ = eof_ = rows_.empty();
    } else {
        // The whole row is restored, status and original included.
        rows_[static_cast<std::size_t>(current_)] = *editBackup_;
        Notify([this](QueryListener& l) { l.RowChanged(*this, current_); });
    }
    state_ = DataSetState::Browse;
    editBackup_.reset();
    modified_ = false;
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    Notify([this](QueryListener& l) { l.Scrolled(*this, current_); });
    Run(AfterCancel);
}

void Query::Delete() {
    CheckActive();
    // Deleting a row still being inserted is just a Cancel: it never reached the server or the
    // queue.
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    // An empty query raises DatabaseError before any event runs.
    if (rows_.empty()) throw DatabaseError("Consulta " + Name + ": operação impossível com a consulta vazia");
    CheckWritable();
    Run(BeforeDelete);
    Run(BeforeScroll);
    if (cachedUpdates_) CheckWrittenMarks();
    const int at = current_;
    // An open edit is discarded first, so what gets deleted or queued carries the values from
    // before the edit.
    if (state_ == DataSetState::Edit) rows_[static_cast<std::size_t>(at)] = *editBackup_;
    Row& row = rows_[static_cast<std::size_t>(at)];
    if (cachedUpdates_) {
        // A row already written by ApplyUpdates takes its written values as original, so the
        // delete's OLD_ parameters target it as the server holds it, and it is queued unwritten. A
        // never-written Inserted row is only removed: the server has nothing to delete.
        if (row.written) {
            row.original = row.values;
            row.written = false;
            deleted_.push_back(row);
        } else if (row.status != UpdateStatus::Inserted) {
            deleted_.push_back(row);
        }
    } else {
        // Without a cache the delete reaches the server first; if it throws, the row stays in
        // place.
        WriteRow(row, UpdateKind::Delete);
    }
    Notify([&](QueryListener& l) { l.RowAboutToBeRemoved(*this, at); });
    rows_.erase(rows_.begin() + at);
    current_ = rows_.empty() ? -1 : std::min(at, RecordCount() - 1);
    Notify([&](QueryListener& l) { l.RowRemoved(*this, at); });
    bof_ = eof_ = rows_.empty();
    if (state_ != DataSetState::Browse) {
        state_ = DataSetState::Browse;
        editBackup_.reset();
        modified_ = false;
        Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    }
    // Base.AfterDelete runs before the query's own AfterDelete; Scrolled and AfterScroll come
    // last, on the row that took the deleted one's place.
    Run(Base.AfterDelete);
    Run(AfterDelete);
    Notify([this](QueryListener& l) { l.Scrolled(*this, current_); });
    Run(AfterScroll);
}

}  // namespace kavri::db
