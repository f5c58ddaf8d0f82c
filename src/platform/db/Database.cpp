#include "db/Database.h"

#include <algorithm>
#include <memory>

#include "db/DatabaseError.h"
#include "db/Pg.h"
#include "db/Query.h"
#include "db/Savepoint.h"
#include "db/SqlParams.h"

namespace kavri::db {

namespace {

std::vector<Database*>& Registry() {
    static std::vector<Database*> all;
    return all;
}

}  // namespace

Database::Database(std::string databaseName) : name_(std::move(databaseName)) {
    Registry().push_back(this);
}

Database::~Database() {
    for (Query* q : std::vector<Query*>(queries_)) {
        q->Close();
        q->DetachDatabase();
    }
    if (owned_ && conn_) PQfinish(conn_);
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Database::SetDatabaseName(std::string name) { name_ = std::move(name); }

Database* Database::FindByAlias(std::string_view alias) {
    const auto& all = Registry();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->name_.empty() && SameName((*it)->name_, alias)) return *it;
    return nullptr;
}

void Database::Attach(PGconn* handle) {
    if (!handle) throw DatabaseError("Nenhuma conexão para anexar");
    Close();
    conn_ = handle;
    owned_ = false;
}

void Database::Detach() {
    if (Attached()) Close();
}

void Database::Open() {
    if (conn_) return;
    std::vector<const char*> keys;
    std::vector<std::string> values;
    auto add = [&](const char* key, std::string value) {
        if (value.empty()) return;
        keys.push_back(key);
        values.push_back(std::move(value));
    };
    add("dbname", params_.Value("SERVER NAME"));
    add("user", params_.Value("USER NAME"));
    add("password", params_.Value("PASSWORD"));
    add("client_encoding", "UTF8");
    std::vector<const char*> valuePointers;
    for (const auto& v : values) valuePointers.push_back(v.c_str());
    keys.push_back(nullptr);
    valuePointers.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), valuePointers.data(), 1);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        std::string message = conn ? PQerrorMessage(conn) : "out of memory";
        while (!message.empty() && message.back() == '\n') message.pop_back();
        if (conn) PQfinish(conn);
        throw DatabaseError("Não foi possível conectar ao banco de dados.", message);  // libpq's text as the detail
    }
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    conn_ = conn;
    owned_ = true;
    try {
        if (AfterConnect) AfterConnect(*this);
    } catch (...) {
        PQfinish(conn_);
        conn_ = nullptr;
        owned_ = false;
        throw;
    }
}

void Database::Close() {
    CloseDatasets();
    undo_.clear();  // the rows they would mend are gone
    if (owned_ && conn_) PQfinish(conn_);
    conn_ = nullptr;
    owned_ = false;
}

PGconn* Database::Handle() const {
    if (!conn_) throw DatabaseError("O banco de dados " + name_ + " não está conectado");
    return conn_;
}

void Database::CloseDatasets() {
    for (Query* q : std::vector<Query*>(queries_)) q->Close();
}

void Database::StartTransaction() {
    if (InTransaction()) throw DatabaseError("Já há uma transação ativa em " + name_);
    UndoLostTransaction();
    ExecSQL("BEGIN");
}

void Database::Commit() {
    UndoLostTransaction();
    if (!InTransaction()) throw DatabaseError("Nenhuma transação ativa em " + name_);
    if (PQtransactionStatus(Handle()) == PQTRANS_INERROR) {
        Rollback();
        throw DatabaseError("A transação foi interrompida por um erro anterior e desfeita");
    }
    try {
        ExecSQL("COMMIT");
    } catch (...) {
        // Whether the server stored it or not, a connection lost here counts as a rollback: a retry that
        // writes again then fails loudly, where one that writes nothing would lose the rows unseen.
        if (!InTransaction()) UndoSince(0);
        throw;
    }
    undo_.clear();
}

void Database::Rollback() {
    try {
        if (InTransaction()) ExecSQL("ROLLBACK");
    } catch (...) {
        UndoSince(0);
        throw;
    }
    UndoSince(0);
}

void Database::AddUndo(Query* owner, std::function<void()> undo) { undo_.push_back({owner, std::move(undo)}); }

void Database::UndoSince(std::size_t mark) {
    while (undo_.size() > mark) {
        Undo last = std::move(undo_.back());
        undo_.pop_back();
        if (last.owner) last.undo();
    }
}

void Database::UndoLostTransaction() {
    if (!undo_.empty() && !InTransaction()) UndoSince(0);
}

bool Database::InTransaction() const {
    if (!conn_) return false;
    const auto status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void Database::ExecSQL(const std::string& sql) { pg::Execute(Handle(), sql, {}, sql); }

std::string Database::QuoteLiteral(std::string_view text) const {
    PGconn* conn = Handle();
    const std::unique_ptr<char, decltype(&PQfreemem)> quoted(PQescapeLiteral(conn, text.data(), text.size()),
                                                             &PQfreemem);
    if (!quoted)  // libpq's text as the detail
        throw DatabaseError("Texto inválido para a codificação da conexão", pg::ErrorOf(conn, nullptr, {}).Message());
    // libpq opens an E'' literal with a blank, for a splice right after a word; the callers write their own.
    std::string_view literal(quoted.get());
    if (literal.starts_with(' ')) literal.remove_prefix(1);
    return std::string(literal);
}

void Database::RunAtomically(const std::function<void()>& step) {
    UndoLostTransaction();
    if (!InTransaction()) {
        StartTransaction();
        try {
            step();
            Commit();
        } catch (...) {
            Rollback();
            throw;
        }
        return;
    }
    Savepoint savepoint(*this);
    step();  // a failure unwinds through the savepoint, which rolls back
    savepoint.Release();
}

bool Database::IgnoreErrors(const std::function<void()>& step) {
    try {
        RunAtomically(step);
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

void Database::RunReadOnly(const std::function<void()>& step) {
    if (!InTransaction()) {
        StartTransaction();
        try {
            ExecSQL("SET TRANSACTION READ ONLY");
            step();
        } catch (...) {
            Rollback();
            throw;
        }
        Rollback();
        return;
    }
    Savepoint savepoint(*this);
    ExecSQL("SET TRANSACTION READ ONLY");
    step();
    savepoint.Rollback();
}

void Database::Register(Query* q) {
    if (std::find(queries_.begin(), queries_.end(), q) == queries_.end()) queries_.push_back(q);
}

void Database::Unregister(Query* q) {
    queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end());
    for (Undo& u : undo_)
        if (u.owner == q) u.owner = nullptr;  // kept in place: savepoints count positions
}

}  // namespace kavri::db
