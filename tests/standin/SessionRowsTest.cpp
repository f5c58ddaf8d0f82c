// The host's per-session tables: each session reads and writes only its own
// rows, the library's role included, and a session that gets the pid of a
// dead one sees none of its rows.
#include <gtest/gtest.h>

#include <string>

#include "TestDb.h"

namespace kavri::test {
namespace {

struct PerSession {
    const char* view;
    const char* table;
    const char* columns;
    const char* values;
};

const PerSession kTables[] = {
    {"kavri.kavri_session", "kavri.kavri_session_rows", "name, c_value, n_value", "'*BDE*PASSWORD', 'segredo', 1"},
    {"kavri.clausula_in", "kavri.clausula_in_rows", "chave, numero", "1, 42"},
    {"kavri_fis.inconsistencia_contabilizacao", "kavri_fis.inconsistencia_contabilizacao_rows",
     "codigo_empresa, descricao_erro", "1, 'conta inexistente'"},
    {"pkg_inconsistencia_contabil.pendente", "pkg_inconsistencia_contabil.pendente_rows",
     "codigo_empresa, descricao_erro", "1, 'conta inexistente'"},
};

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
        EXPECT_EQ(touched(other.get(), std::string("UPDATE ") + t.table + " SET session_pid = session_pid"), "0");
        EXPECT_EQ(touched(other.get(), std::string("DELETE FROM ") + t.table), "0");
        EXPECT_NE(failureOf(other.get(), std::string("INSERT INTO ") + t.table + " (" + t.columns +
                                             ", session_pid, session_start) VALUES (" + t.values + ", " + pid + ", '" +
                                             start + "')")
                      .find("row-level security"),
                  std::string::npos)
            << "a row stamped with the writer's session";

        EXPECT_EQ(count(writer.get(), t.view), "1");
        execSql(writer.get(), "SET ROLE kavri_user");
        EXPECT_EQ(count(writer.get(), t.table), "1");
        EXPECT_EQ(touched(writer.get(), std::string("DELETE FROM ") + t.view), "1");
    }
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
        EXPECT_EQ(touched(session.get(), std::string("DELETE FROM ") + t.table), "0");
    }
}

}  // namespace
}  // namespace kavri::test
