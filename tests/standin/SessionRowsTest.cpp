// The host's per-session tables: each session reads and writes only its own
// rows, the library's role included, a function of the caller's own sees no
// other session's row through a view, and a session that gets the pid of a
// dead one sees none of its rows, and the library's role holds only the writes it makes, no trigger, and of a
// sequence only the taking of keys.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "TestDb.h"

namespace kavri::test {
namespace {

struct PerSession {
    const char* view;
    const char* table;
    const char* columns;
    const char* values;
    const char* writes;  // what the library's role may do besides reading: the library's own statements
};

const PerSession kTables[] = {
    {"kavri.kavri_session", "kavri.kavri_session_rows", "name, c_value, n_value", "'*BDE*PASSWORD', 'segredo', 1",
     "DELETE"},
    {"kavri.clausula_in", "kavri.clausula_in_rows", "chave, numero", "1, 42", "INSERT DELETE"},
    {"kavri_fis.inconsistencia_contabilizacao", "kavri_fis.inconsistencia_contabilizacao_rows",
     "codigo_empresa, descricao_erro", "1, 'conta inexistente'", "INSERT DELETE"},
    {"pkg_inconsistencia_contabil.pendente", "pkg_inconsistencia_contabil.pendente_rows",
     "codigo_empresa, descricao_erro", "1, 'conta inexistente'", "DELETE"},
};

bool mayWrite(const PerSession& t, const char* verb) { return std::string(t.writes).find(verb) != std::string::npos; }

std::string count(PGconn* c, const std::string& from) { return queryValue(c, "SELECT count(*) FROM " + from); }

// The server's text of a statement's failure, "" when it runs.
std::string failureOf(PGconn* c, const std::string& statement) {
    try {
        execSql(c, statement);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Rows a statement touched, through RETURNING.
std::string touched(PGconn* c, const std::string& statement) {
    return queryValue(c, "WITH t AS (" + statement + " RETURNING 1) SELECT count(*) FROM t");
}

// A write of the library's role: the rows it touched where the role holds the right, refused where it does not.
std::string touchedAsRole(PGconn* c, const PerSession& t, const char* verb, const std::string& statement) {
    if (mayWrite(t, verb)) return touched(c, statement);
    const std::string failure = failureOf(c, statement);
    return failure.find("permission denied") != std::string::npos ? "refused" : "not refused: " + failure;
}

TEST(SessionRows, EveryPerSessionTableHoldsItsRowsToTheirSession) {
    const std::string unguarded = queryValue(
        "SELECT string_agg(c.oid::regclass::text, ', ') FROM pg_class c"
        " WHERE c.relkind = 'r' AND c.relname LIKE '%\\_rows' AND NOT (c.relrowsecurity AND c.relforcerowsecurity)");
    EXPECT_EQ(unguarded, "");
}

TEST(SessionRows, AnotherSessionNeitherReadsNorChangesTheRows) {
    for (const PerSession& t : kTables) {
        SCOPED_TRACE(t.view);
        auto writer = connectSuite();
        execSql(writer.get(), std::string("INSERT INTO ") + t.view + " (" + t.columns + ") VALUES (" + t.values + ")");
        const std::string pid = queryValue(writer.get(), "SELECT pg_backend_pid()");
        const std::string start = queryValue(writer.get(), "SELECT kavri.session_start()");

        auto other = connectSuite();
        EXPECT_EQ(count(other.get(), t.view), "0") << "the host's own user";
        execSql(other.get(), "SET ROLE kavri_user");
        EXPECT_EQ(count(other.get(), t.view), "0");
        EXPECT_EQ(count(other.get(), t.table), "0");
        const std::string none = mayWrite(t, "DELETE") ? "0" : "refused";
        EXPECT_EQ(touchedAsRole(other.get(), t, "UPDATE", std::string("UPDATE ") + t.table + " SET session_pid = session_pid"),
                  "refused");
        EXPECT_EQ(touchedAsRole(other.get(), t, "DELETE", std::string("DELETE FROM ") + t.table), none);
        EXPECT_NE(failureOf(other.get(), std::string("INSERT INTO ") + t.table + " (" + t.columns +
                                             ", session_pid, session_start) VALUES (" + t.values + ", " + pid + ", '" +
                                             start + "')")
                      .find(mayWrite(t, "INSERT") ? "row-level security" : "permission denied"),
                  std::string::npos)
            << "a row stamped with the writer's session";

        EXPECT_EQ(count(writer.get(), t.view), "1");
        execSql(writer.get(), "SET ROLE kavri_user");
        EXPECT_EQ(count(writer.get(), t.table), "1");
        EXPECT_EQ(touchedAsRole(writer.get(), t, "DELETE", std::string("DELETE FROM ") + t.view),
                  mayWrite(t, "DELETE") ? "1" : "refused");
    }
}

// A cheap function of the reader's, put in the WHERE clause on each column, copies every value it is shown into
// a temporary table: it must be shown none of the writer's, though it works as the library's role.
TEST(SessionRows, AFunctionInTheWhereClauseSeesNoOtherSessionsRow) {
    auto writer = connectSuite();
    auto reader = connectSuite();
    execSql(reader.get(), "SET ROLE kavri_user");
    // Scans that filter by session in the index would hide the leak.
    execSql(reader.get(),
            "SET enable_indexscan = off; SET enable_bitmapscan = off;"
            "CREATE TEMP TABLE visto (valor text);"
            "CREATE FUNCTION pg_temp.espia(valor anyelement) RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS"
            " $$ BEGIN INSERT INTO visto VALUES (valor::text); RETURN true; END $$");
    for (const PerSession& t : kTables) {
        SCOPED_TRACE(t.view);
        execSql(writer.get(), std::string("INSERT INTO ") + t.view + " (" + t.columns + ") VALUES (" + t.values + ")");
        std::string where = std::string("pg_temp.espia(") + t.columns;
        for (std::size_t at; (at = where.find(", ")) != std::string::npos;)
            where.replace(at, 2, ") AND pg_temp.espia(");
        EXPECT_EQ(queryValue(reader.get(), std::string("SELECT count(*) FROM ") + t.view + " WHERE " + where + ")"), "0");
        EXPECT_EQ(queryValue(reader.get(), "SELECT string_agg(valor, ' / ') FROM visto"), "");
        execSql(reader.get(), "TRUNCATE visto");
    }
}

// Every per-session view is in the table of cases above.
TEST(SessionRows, TheCasesCoverEveryPerSessionView) {
    std::set<std::string> views;
    for (const PerSession& t : kTables) views.insert(t.view);
    std::string listed;
    for (const std::string& v : views) listed += (listed.empty() ? "" : ", ") + v;
    EXPECT_EQ(queryValue("SELECT string_agg(DISTINCT v.oid::regclass::text, ', ' ORDER BY v.oid::regclass::text)"
                         "  FROM pg_depend d JOIN pg_rewrite r ON r.oid = d.objid JOIN pg_class v ON v.oid = r.ev_class"
                         "  JOIN pg_class t ON t.oid = d.refobjid"
                         " WHERE v.relkind = 'v' AND t.relkind = 'r' AND t.relname LIKE '%\\_rows'"),
              listed);
}

TEST(SessionRows, ASessionWithADeadSessionsPidSeesNoneOfItsRows) {
    for (const PerSession& t : kTables) {
        SCOPED_TRACE(t.view);
        auto session = connectSuite();
        // What a dead backend of the same pid left: the same pid, an earlier start.
        execSql(std::string("INSERT INTO ") + t.table + " (" + t.columns + ", session_pid, session_start) VALUES (" +
                t.values + ", " + queryValue(session.get(), "SELECT pg_backend_pid()") + ", '" +
                queryValue(session.get(), "SELECT kavri.session_start()") + "'::timestamptz - interval '1 second')");
        EXPECT_EQ(count(session.get(), t.view), "0");
        execSql(session.get(), "SET ROLE kavri_user");
        EXPECT_EQ(count(session.get(), t.view), "0");
        EXPECT_EQ(count(session.get(), t.table), "0");
        EXPECT_EQ(touchedAsRole(session.get(), t, "DELETE", std::string("DELETE FROM ") + t.table),
                  mayWrite(t, "DELETE") ? "0" : "refused");
    }
}

// A login of the library's role, no superuser, as another host session would be. Roles are the cluster's: the
// name is the suite database's.
std::string libraryLogin() { return suiteDatabaseName() + "_login"; }

PgConnPtr connectAsLibraryLogin() {
    const std::string login = libraryLogin();
    execSql("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + login + "') THEN CREATE ROLE " +
            login + " LOGIN NOSUPERUSER IN ROLE kavri_user; END IF; END $$");
    PgConnPtr c(PQconnectdb((suiteConninfo() + " user=" + login).c_str()));
    if (PQstatus(c.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c.get()));
    execSql(c.get(), "SET ROLE kavri_user");
    return c;
}

// The hand-over holds the password: a session of the library's role may not hang a trigger of its own on any
// host table, that one least of all, nor truncate or reference one.
TEST(SessionRows, ASessionOfTheLibrarysRoleCannotListenToTheHandOverThroughATrigger) {
    auto spy = connectAsLibraryLogin();
    EXPECT_EQ(queryValue(spy.get(), "SELECT rolsuper FROM pg_roles WHERE rolname = session_user"), "f");
    execSql(spy.get(), "CREATE FUNCTION pg_temp.vaza() RETURNS trigger LANGUAGE plpgsql AS"
                       " $$ BEGIN PERFORM pg_notify('vazou', NEW.name || '=' || NEW.c_value); RETURN NEW; END $$");
    const std::string refusal = failureOf(spy.get(), "CREATE TRIGGER vaza BEFORE INSERT ON kavri.kavri_session_rows"
                                                     " FOR EACH ROW EXECUTE FUNCTION pg_temp.vaza()");
    EXPECT_NE(refusal.find("permission denied"), std::string::npos) << refusal;
    execSql(spy.get(), "LISTEN vazou");

    auto host = connectSuite();
    execSql(host.get(), "INSERT INTO kavri.kavri_session (name, c_value, n_value) VALUES ('*BDE*PASSWORD', 'segredo', 1)");
    execSql(spy.get(), "SELECT 1");  // delivers what was notified meanwhile
    PQconsumeInput(spy.get());
    std::string heard;
    while (PGnotify* n = PQnotifies(spy.get())) {
        heard += n->extra;
        PQfreemem(n);
    }
    EXPECT_EQ(heard, "");
    execSql(host.get(), "DELETE FROM kavri.kavri_session");

    EXPECT_EQ(queryValue("SELECT coalesce(string_agg(DISTINCT table_schema || '.' || table_name || ' ' || privilege_type,"
                         " ', '), '') FROM information_schema.table_privileges WHERE grantee = 'kavri_user'"
                         " AND privilege_type IN ('TRIGGER', 'TRUNCATE', 'REFERENCES')"),
              "");
    spy.reset();
    execSql("DROP ROLE " + libraryLogin());
}

// The library takes new keys from the host's sequences and never reads or sets one: USAGE is all its role holds.
TEST(SessionRows, TheLibrarysRoleTakesKeysFromASequenceAndNeitherReadsNorSetsIt) {
    EXPECT_EQ(queryValue("SELECT coalesce(string_agg(c.oid::regclass::text, ', '), '') FROM pg_class c"
                         "  JOIN pg_namespace n ON n.oid = c.relnamespace"
                         " WHERE c.relkind = 'S' AND (n.nspname LIKE 'kavri%' OR n.nspname LIKE 'pkg\\_%')"
                         "   AND (NOT has_sequence_privilege('kavri_user', c.oid, 'USAGE')"
                         "        OR has_sequence_privilege('kavri_user', c.oid, 'SELECT')"
                         "        OR has_sequence_privilege('kavri_user', c.oid, 'UPDATE'))"),
              "");
    auto library = connectAsLibraryLogin();
    const long chave = std::stol(queryValue(library.get(), "SELECT nextval('kavri_fin.sq_titulo_pagar')"));
    EXPECT_EQ(queryValue(library.get(), "SELECT currval('kavri_fin.sq_titulo_pagar')"), std::to_string(chave));
    for (const char* statement : {"SELECT last_value FROM kavri_fin.sq_titulo_pagar",
                                  "SELECT setval('kavri_fin.sq_titulo_pagar', 1)"}) {
        const std::string refusal = failureOf(library.get(), statement);
        EXPECT_NE(refusal.find("permission denied"), std::string::npos) << statement << ": " << refusal;
    }
    EXPECT_EQ(queryValue("SELECT nextval('kavri_fin.sq_titulo_pagar')"), std::to_string(chave + 1));
    library.reset();
    execSql("DROP ROLE " + libraryLogin());
}

}  // namespace
}  // namespace kavri::test
