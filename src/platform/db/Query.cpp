/*
 * Binds the query to a database, directly or through an alias looked up at each use, and rebuilds
 * its parameters whenever the SQL text changes. Open fetches every row at once into Row objects
 * whose values vector is indexed by Field::Index. It reuses Field objects that match a column by
 * name and type, and keeps calculated and display fields after the data fields. Writes to field
 * values go to the current row, or to the row being calculated while OnCalcFields runs. Listeners
 * hear of resets, state changes and value changes through Notify, which stays silent while
 * controls are disabled.
 */
#include "db/Query.h"

#include <algorithm>

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/Pg.h"

namespace kavri::db {

namespace {

// One shared empty Value, returned by reference wherever no row is current, so callers always get
// a valid reference.
const Value& NullValue() {
    static const Value null;
    return null;
}

}  // namespace

// Every edit of the SQL lines runs SqlChanged; the other constructors delegate here so they get
// the hook too.
Query::Query() { sql_.SetOnChange([this] { SqlChanged(); }); }

Query::Query(Database& database) : Query() { SetDatabase(&database); }

Query::Query(std::string databaseName) : Query() { alias_ = std::move(databaseName); }

Query::~Query() {
    // Iterates a copy, so a listener may remove itself inside QueryDestroyed without invalidating
    // the loop.
    for (QueryListener* l : std::vector<QueryListener*>(listeners_)) l->QueryDestroyed(*this);
    if (openOn_) openOn_->Unregister(this);
    if (database_) database_->Unregister(this);
}

// --- database ---------------------------------------------------------------

void Query::SetDatabase(Database* database) {
    // Rebinding to the same database does nothing; otherwise the query closes first, so no open
    // rows stay tied to the old database.
    if (database == database_) return;
    Close();
    if (database_) database_->Unregister(this);
    database_ = database;
    if (database_) database_->Register(this);
}

void Query::SetDatabaseName(std::string alias) {
    Close();
    // Dropping the direct binding makes GetDatabase fall back to looking up the new alias.
    SetDatabase(nullptr);
    alias_ = std::move(alias);
}

// A directly bound database wins; otherwise the alias is resolved on every call, so it follows
// whichever database carries the name now.
Database* Query::GetDatabase() const { return database_ ? database_ : Database::FindByAlias(alias_); }

Database* Query::RequireDatabase() const {
    Database* db = GetDatabase();
    if (!db) throw DatabaseError("Consulta " + Name + ": nenhum banco de dados chamado '" + alias_ + "'");
    db->Open();
    return db;
}

void Query::DetachDatabase() {
    // Only the registration made by Open is undone here; database_ is just dropped.
    if (openOn_) openOn_->Unregister(this);
    openOn_ = nullptr;
    database_ = nullptr;
}

// --- SQL and parameters -----------------------------------------------------

void Query::SqlChanged() {
    // The rows belong to the old text, so the query closes before the parameters are rebuilt.
    Close();
    parsed_ = ParseParams(sql_.Text());
    std::vector<std::unique_ptr<Param>> known = std::move(params_);
    // Current and retired parameters form one pool, so a name removed and later restored gets back
    // its old Param and value.
    for (auto& p : retiredParams_) known.push_back(std::move(p));
    retiredParams_.clear();
    params_.clear();
    paramIndex_.clear();
    std::unordered_map<std::string, std::size_t> knownIndex;  // the first of each name
    // try_emplace keeps the first Param of each folded name when the pool holds duplicates.
    for (std::size_t i = 0; i < known.size(); ++i) knownIndex.try_emplace(FoldName(known[i]->Name()), i);
    for (const auto& name : parsed_.names) {
        std::string folded = FoldName(name);
        const auto same = knownIndex.find(folded);
        params_.push_back(same != knownIndex.end() ? std::move(known[same->second]) : std::make_unique<Param>(name));
        paramIndex_.emplace(std::move(folded), params_.size() - 1);
    }
    // Params not claimed by the new text are retired; claimed slots were moved from and are null,
    // hence the check.
    for (auto& p : known)
        if (p) retiredParams_.push_back(std::move(p));
}

Param& Query::ParamAt(int index) {
    if (index < 0 || index >= ParamCount()) throw DatabaseError("Consulta " + Name + ": índice de parâmetro fora dos limites");
    return *params_[static_cast<std::size_t>(index)];
}

Param* Query::FindParam(std::string_view name) {
    // Looked up by folded name, the same key SqlChanged stored, so the lookup ignores whatever
    // FoldName folds.
    const auto at = paramIndex_.find(FoldName(name));
    return at == paramIndex_.end() ? nullptr : params_[at->second].get();
}

Param& Query::ParamByName(std::string_view name) {
    if (Param* p = FindParam(name)) return *p;
    throw DatabaseError("Consulta " + Name + ": parâmetro '" + std::string(name) + "' não encontrado");
}

// --- running ----------------------------------------------------------------

void Query::Open() {
    // Open on an active query is a no-op; to run again with new parameter values, Close first.
    if (Active()) return;
    Run(BeforeOpen);
    Database* db = RequireDatabase();
    std::vector<pg::Bound> values;
    // Params sit in parsed_.names order, which is the order the values are bound to the server
    // statement.
    for (const auto& p : params_) values.push_back({p->AsValue(), p->DataType()});
    pg::Result r;
    auto run = [&] { r = pg::Execute(db->Handle(), parsed_.serverSql, values, sql_.Text()); };
    if (readOnlyOpen_)
        db->RunReadOnly(run);
    else
        run();
    // A statement that returns no row set, such as a plain UPDATE, is refused here; ExecSQL runs
    // those.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw DatabaseError("Consulta " + Name + ": o comando não retorna registros", sql_.Text());

    const int columns = PQnfields(r.get());
    const int count = PQntuples(r.get());
    std::vector<FieldType> types;
    for (int c = 0; c < columns; ++c) types.push_back(pg::TypeOfColumn(PQftype(r.get(), c), PQfmod(r.get(), c)));
    const pg::DateStyle dates = pg::DateStyleOf(db->Handle());
    std::vector<Row> rows(static_cast<std::size_t>(count));
    // All reading from the result happens before any listener is told or any field is replaced, so
    // a failure here leaves the query's fields untouched.
    for (int i = 0; i < count; ++i) {
        Row& row = rows[static_cast<std::size_t>(i)];
        row.values.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.values.push_back(pg::ReadValue(r.get(), i, c, types[static_cast<std::size_t>(c)], dates));
    }

    Notify([this](QueryListener& l) { l.QueryAboutToReset(*this); });
    std::vector<std::unique_ptr<Field>> fields;
    auto taken = [&fields](std::string_view name) {
        return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return SameName(f->FieldName(), name); });
    };
    for (int c = 0; c < columns; ++c) {
        std::string name = PQfname(r.get(), c);
        // Repeated column names get a suffix: three columns named id become id, id_1 and id_2.
        for (int n = 1; taken(name); ++n) name = std::string(PQfname(r.get(), c)) + "_" + std::to_string(n);
        const FieldType type = types[static_cast<std::size_t>(c)];
        // An existing data field with the same name and type is moved into the new list, so
        // pointers to it stay valid across Close and Open; its old slot becomes null.
        auto same = std::find_if(fields_.begin(), fields_.end(), [&](const auto& f) {
            return f && f->Kind() == FieldKind::Data && f->DataType() == type && SameName(f->FieldName(), name);
        });
        if (same != fields_.end())
            fields.push_back(std::move(*same));
        else
            fields.push_back(std::make_unique<Field>(*this, name, type, FieldKind::Data));
        const int mod = PQfmod(r.get(), c);
        const Oid oid = PQftype(r.get(), c);
        // For these two column types a modifier of at least 4 gives the size minus 4 (modifier 54
        // gives 50); any other column gets 0.
        fields.back()->size_ = (oid == 1042 || oid == 1043) && mod >= 4 ? mod - 4 : 0;
    }
    dataFieldCount_ = columns;
    // Non-data fields follow the data fields; unmatched old data fields are destroyed with the old
    // vector.
    for (auto& f : fields_)
        if (f && f->Kind() != FieldKind::Data) fields.push_back(std::move(f));
    fields_ = std::move(fields);
    // Renumbers every field's index_ and resets the per-field modified flags to match the new
    // field count.
    Reindex();

    deleted_.clear();
    for (Row& row : rows) {
        row.id = nextRowId_++;
        // Each row gets a slot per field, so calculated and display fields start as empty Values
        // after the data columns.
        row.values.resize(fields_.size());
    }
    rows_ = std::move(rows);
    rowsAffected_ = count;
    openOn_ = db;
    db->Register(this);
    state_ = DataSetState::Browse;
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    // Calculated fields are filled for every row before listeners hear of the reset.
    for (int i = 0; i < RecordCount(); ++i) CalcRow(i);
    Notify([this](QueryListener& l) { l.QueryReset(*this); });
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    // The base window's step runs before the window's own AfterOpen.
    Run(Base.AfterOpen);
    Run(AfterOpen);
    Run(AfterScroll);
}

void Query::Close() {
    if (!Active()) return;
    Run(BeforeClose);
    Notify([this](QueryListener& l) { l.QueryAboutToReset(*this); });
    // Their memory too: clear() (or = {}) would keep the capacity of the largest result for the query's life.
    std::vector<Row>().swap(rows_);
    std::vector<Row>().swap(deleted_);
    editBackup_.reset();
    state_ = DataSetState::Inactive;
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    // The bound database keeps the registration SetDatabase made; only another database that Open
    // registered with is released.
    if (openOn_ && openOn_ != database_) openOn_->Unregister(this);
    openOn_ = nullptr;
    Notify([this](QueryListener& l) { l.QueryReset(*this); });
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    Run(AfterClose);
}

void Query::ExecSQL() {
    // Needs no open cursor and leaves any open rows untouched; only the affected count is stored.
    Database* db = RequireDatabase();
    std::vector<pg::Bound> values;
    for (const auto& p : params_) values.push_back({p->AsValue(), p->DataType()});
    pg::Result r = pg::Execute(db->Handle(), parsed_.serverSql, values, sql_.Text());
    rowsAffected_ = pg::AffectedRows(r.get());
}

// --- fields -----------------------------------------------------------------

Field& Query::FieldAt(int index) {
    if (index < 0 || index >= FieldCount()) throw DatabaseError("Consulta " + Name + ": índice de campo fora dos limites");
    return *fields_[static_cast<std::size_t>(index)];
}

// The const overloads reuse the non-const lookups, which change nothing.
const Field& Query::FieldAt(int index) const { return const_cast<Query*>(this)->FieldAt(index); }

Field* Query::FindField(std::string_view name) {
    // Linear scan; the first field whose name matches wins.
    for (auto& f : fields_)
        if (SameName(f->FieldName(), name)) return f.get();
    return nullptr;
}

const Field* Query::FindField(std::string_view name) const { return const_cast<Query*>(this)->FindField(name); }

Field& Query::FieldByName(std::string_view name) {
    if (Field* f = FindField(name)) return *f;
    throw DatabaseError("Consulta " + Name + ": campo '" + std::string(name) + "' não encontrado");
}

const Field& Query::FieldByName(std::string_view name) const { return const_cast<Query*>(this)->FieldByName(name); }

Field& Query::AddField(std::string name, FieldType type, FieldKind kind) {
    // Data fields come only from the result columns, so adding one here is refused.
    if (Active()) throw DatabaseError("Consulta " + Name + ": campos só podem ser acrescentados com a consulta fechada");
    if (kind == FieldKind::Data) throw DatabaseError("Consulta " + Name + ": campos de dados vêm do SQL");
    if (FindField(name)) throw DatabaseError("Consulta " + Name + ": campo duplicado '" + name + "'");
    fields_.push_back(std::make_unique<Field>(*this, std::move(name), type, kind));
    Reindex();
    return *fields_.back();
}

void Query::Reindex() {
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->index_ = static_cast<int>(i);
    fieldModified_.assign(fields_.size(), false);
}

const Value& Query::ValueAt(int row, int fieldIndex) const {
    if (row < 0 || row >= RecordCount() || fieldIndex < 0 || fieldIndex >= FieldCount())
        throw DatabaseError("Consulta " + Name + ": linha ou campo fora dos limites");
    return rows_[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(fieldIndex)];
}

// While OnCalcFields runs, calcRow_ redirects reads and writes to the row being calculated instead
// of the cursor row.
Query::Row& Query::CurrentRow() { return rows_[static_cast<std::size_t>(calcRow_ >= 0 ? calcRow_ : current_)]; }

const Query::Row& Query::CurrentRow() const {
    return rows_[static_cast<std::size_t>(calcRow_ >= 0 ? calcRow_ : current_)];
}

const Value& Query::FieldValue(const Field& f) const {
    if (!Active() || (current_ < 0 && calcRow_ < 0)) return NullValue();
    return CurrentRow().values[static_cast<std::size_t>(f.Index())];
}

const Value& Query::FieldOldValue(const Field& f) const {
    if (!Active() || current_ < 0) return NullValue();
    // Non-data fields keep no original, so their old value is the current one; a row being
    // inserted has no old data values.
    if (f.Kind() != FieldKind::Data) return FieldValue(f);
    if (state_ == DataSetState::Insert && calcRow_ < 0) return NullValue();
    return CurrentRow().Original()[static_cast<std::size_t>(f.Index())];
}

bool Query::FieldModified(const Field& f) const {
    return (state_ == DataSetState::Edit || state_ == DataSetState::Insert) && fieldModified_[static_cast<std::size_t>(f.Index())];
}

void Query::SetFieldValue(Field& f, const Value& v) {
    CheckActive();
    const auto index = static_cast<std::size_t>(f.Index());
    // During a calculation only non-data fields of the row being calculated may change, with no
    // events, flags or recalculation.
    if (calcRow_ >= 0) {
        if (f.Kind() == FieldKind::Data)
            throw DatabaseError("Consulta " + Name + ": o campo '" + f.FieldName() + "' não pode ser alterado durante o cálculo");
        rows_[static_cast<std::size_t>(calcRow_)].values[index] = ConvertTo(v, f.DataType());
        return;
    }
    if (current_ < 0) throw DatabaseError("Consulta " + Name + ": nenhum registro atual");
    if (f.Kind() == FieldKind::Calculated)
        throw DatabaseError("Consulta " + Name + ": o campo calculado '" + f.FieldName() + "' só é alterado em OnCalcFields");
    if (f.Kind() == FieldKind::Data && state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DatabaseError("Consulta " + Name + ": a consulta não está em edição ou inclusão");
    Row& row = CurrentRow();
    // The first data write copies the row into original, so Original() stops aliasing values from
    // then on.
    if (f.Kind() == FieldKind::Data && row.original.empty()) row.original = row.values;
    row.values[index] = ConvertTo(v, f.DataType());
    if (f.Kind() == FieldKind::Data) {
        modified_ = true;
        fieldModified_[index] = true;
    }
    if (f.OnChange) f.OnChange(f);
    const bool data = f.Kind() == FieldKind::Data;
    // Calculated fields are recomputed only when a data field changed, which also avoids recursion
    // from writes inside OnCalcFields.
    if (data) CalcRow(current_);
    Field* const written[] = {&f};
    NotifyRowValues(written, data);
}

void Query::CalcRow(int index) {
    const bool hasCalculated = std::any_of(fields_.begin(), fields_.end(),
                                           [](const auto& f) { return f->Kind() == FieldKind::Calculated; });
    // With no calculated field and no handler there is nothing to clear or run.
    if (!hasCalculated && !OnCalcFields) return;
    Row& row = rows_[static_cast<std::size_t>(index)];
    for (const auto& f : fields_)
        if (f->Kind() == FieldKind::Calculated) row.values[static_cast<std::size_t>(f->Index())] = Value{};
    if (!OnCalcFields) return;
    calcRow_ = index;
    try {
        OnCalcFields(*this);
    } catch (...) {
        // calcRow_ is reset on both paths, so a throwing handler does not leave writes redirected.
        calcRow_ = -1;
        throw;
    }
    calcRow_ = -1;
}

// Tells the listeners of the fields set into the current row, then (when it
// was calculated again) of its calculated fields, then of the row.
void Query::NotifyRowValues(std::span<Field* const> set, bool calculated) {
    for (Field* f : set) Notify([&](QueryListener& l) { l.FieldChanged(*this, current_, *f); });
    if (calculated)
        for (const auto& f : fields_)
            if (f->Kind() == FieldKind::Calculated) Notify([&](QueryListener& l) { l.FieldChanged(*this, current_, *f); });
    Notify([this](QueryListener& l) { l.RowChanged(*this, current_); });
}

// --- listeners --------------------------------------------------------------

void Query::AddListener(QueryListener* listener) {
    // Null pointers and listeners already present are ignored.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void Query::RemoveListener(QueryListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Query::Notify(const std::function<void(QueryListener&)>& f) {
    if (controlsDisabled_ > 0) return;
    // Nothing is sent while controls are disabled; EnableControls later sends a full reset instead
    // of the missed events.
    for (QueryListener* l : std::vector<QueryListener*>(listeners_)) f(*l);
}

void Query::FieldFormatChanged(Field& f) {
    Notify([&](QueryListener& l) { l.FieldFormatChanged(*this, f); });
}

void Query::EnableControls() {
    // Disables nest: only the call that brings the count to zero fires events, and a call at zero
    // is ignored.
    if (controlsDisabled_ == 0 || --controlsDisabled_ > 0) return;
    Notify([this](QueryListener& l) { l.QueryAboutToReset(*this); });
    Notify([this](QueryListener& l) { l.QueryReset(*this); });
    Notify([this](QueryListener& l) { l.StateChanged(*this, state_); });
    Notify([this](QueryListener& l) { l.Scrolled(*this, current_); });
}

// --- checks -----------------------------------------------------------------

void Query::CheckActive() const {
    if (!Active()) throw DatabaseError("Consulta " + Name + ": operação impossível com a consulta fechada");
}

void Query::CheckBrowseMode() {
    CheckActive();
    // Leaving edit or insert posts a modified row and cancels an unmodified one.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void Query::SetReadOnly(bool on) {
    if (on == readOnly_) return;
    readOnly_ = on;
    Notify([this](QueryListener& l) { l.ReadOnlyChanged(*this, readOnly_); });
}

void Query::CheckWritable() const {
    // Writing needs the query not read-only and either a cache or an update object to write
    // through.
    if (readOnly_ || (!cachedUpdates_ && !updateObject_))
        throw DatabaseError("Consulta " + Name + ": a consulta é somente leitura");
}

}  // namespace kavri::db
