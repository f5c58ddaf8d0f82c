#include "ServerFailure.h"

#include <stdexcept>
#include <vector>

#include "TestDb.h"

namespace kavri::test {
namespace {

// The rows of a query with bound text parameters, every column as text.
std::vector<std::string> row(PGconn* c, const char* sql, const std::vector<std::string>& params) {
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    PGresult* r = PQexecParams(c, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) {
        std::string err = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("server failure set-up: " + err);
    }
    std::vector<std::string> out;
    for (int i = 0; i < PQnfields(r); ++i) out.emplace_back(PQgetvalue(r, 0, i));
    PQclear(r);
    return out;
}

std::string literal(PGconn* c, const std::string& text) {
    char* q = PQescapeLiteral(c, text.c_str(), text.size());
    if (!q) throw std::runtime_error(PQerrorMessage(c));
    std::string out = q;
    PQfreemem(q);
    return out;
}

std::string raiseStatement(PGconn* c, const RaisedError& e) {
    return "RAISE EXCEPTION USING ERRCODE = " + literal(c, e.sqlState) + ", MESSAGE = " + literal(c, e.message) + ";";
}

// The table's name as SQL, a trigger name made of prefix and its oid, and that name in the table's schema.
std::vector<std::string> triggerNames(PGconn* c, const std::string& table, const char* prefix) {
    auto names = row(c,
                     "SELECT $1::regclass::text, $2 || $1::regclass::oid,"
                     " quote_ident(n.nspname) FROM pg_class k JOIN pg_namespace n ON n.oid = k.relnamespace"
                     " WHERE k.oid = $1::regclass",
                     {table, prefix});
    names[2] += "." + names[1];
    return names;
}

// A sequence and a trigger function of that name: the function raises at its n-th call, else returns `returned`.
std::string raisingFunctionSql(PGconn* c, const std::string& name, int n, const RaisedError& error,
                               const char* returned) {
    return "CREATE SEQUENCE " + name + ";"
           "CREATE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $falha$ BEGIN"
           " IF nextval(" + literal(c, name) + ") = " + std::to_string(n) + " THEN " + raiseStatement(c, error) +
           " END IF; RETURN " + returned + "; END $falha$;";
}

// The function, its trigger with it, and its sequence; a failure here is left unseen.
void dropRaisingFunction(const std::string& name) {
    try {
        execSql("DROP FUNCTION " + name + "() CASCADE; DROP SEQUENCE " + name);
    } catch (...) {
    }
}

}  // namespace

FailingInsert::FailingInsert(const std::string& table, int n, RaisedError error) {
    auto c = connectSuite();
    const auto names = triggerNames(c.get(), table, "kavri_falha_");
    table_ = names[0];
    name_ = names[2];
    execSql(c.get(), raisingFunctionSql(c.get(), name_, n, error, "NEW") + "CREATE TRIGGER " + names[1] +
                         " BEFORE INSERT ON " + table_ + " FOR EACH ROW EXECUTE FUNCTION " + name_ + "()");
}

FailingInsert::~FailingInsert() { dropRaisingFunction(name_); }

FailingCommit::FailingCommit(const std::string& table, RaisedError error) {
    auto c = connectSuite();
    const auto names = triggerNames(c.get(), table, "kavri_falha_commit_");
    name_ = names[2];
    execSql(c.get(), raisingFunctionSql(c.get(), name_, 1, error, "NULL") + "CREATE CONSTRAINT TRIGGER " + names[1] +
                         " AFTER INSERT OR UPDATE OR DELETE ON " + names[0] +
                         " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION " + name_ + "()");
}

FailingCommit::~FailingCommit() { dropRaisingFunction(name_); }

FailingFunction::FailingFunction(const std::string& signature, RaisedError error) {
    auto c = connectSuite();
    const auto f = row(c.get(),
                       "SELECT pg_get_functiondef(p.oid), quote_ident(n.nspname) || '.' || quote_ident(p.proname),"
                       " pg_get_function_arguments(p.oid), p.prokind, coalesce(pg_get_function_result(p.oid), '')"
                       " FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE p.oid = $1::regprocedure",
                       {signature});
    original_ = f[0];
    const bool procedure = f[3] == "p";
    execSql(c.get(), std::string("CREATE OR REPLACE ") + (procedure ? "PROCEDURE " : "FUNCTION ") + f[1] + "(" +
                         f[2] + ")" + (procedure ? "" : " RETURNS " + f[4]) +
                         " LANGUAGE plpgsql AS $falha$ BEGIN " + raiseStatement(c.get(), error) + " END $falha$");
}

FailingFunction::~FailingFunction() {
    try {
        execSql(original_);
    } catch (...) {
    }
}

}  // namespace kavri::test
