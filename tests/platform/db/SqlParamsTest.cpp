/*
 * Checks ParseParams, which turns parameters written as a colon and a name into numbered server
 * placeholders and lists the names in first-seen order. It skips colons inside literals, quoted
 * identifiers, comments, dollar-quoted bodies, casts and := assignments. SameName compares names
 * without regard to case.
 */
#include <gtest/gtest.h>

#include "db/SqlParams.h"

namespace kavri::db {
namespace {

struct ScanCase {
    const char* what;
    const char* sql;
    const char* serverSql;
    std::vector<std::string> names;
};

// A repeated name in any case reuses its first number and is listed once, spelled as first seen:
// :Emp, :emp and :EMP all become $1 and give Emp. A double colon after a parameter is a cast, and
// a colon with no name following is left as text.
TEST(ParamScanner, TableOfCases) {
    const ScanCase cases[] = {
        {"plain", "select * from t where a = :a and b = :B", "select * from t where a = $1 and b = $2", {"a", "B"}},
        {"repeated name, other case", "where x = :Emp or :emp = 0 or :EMP is null", "where x = $1 or $1 = 0 or $1 is null", {"Emp"}},
        {"cast", "select :v::numeric, x::date from t", "select $1::numeric, x::date from t", {"v"}},
        {"cast of a column then parameter", "where a::text = :b", "where a::text = $1", {"b"}},
        {"string literal", "select 'a :x b', :y", "select 'a :x b', $1", {"y"}},
        {"doubled quote in literal", "select 'it''s :x', :y", "select 'it''s :x', $1", {"y"}},
        {"escape string", "select E'\\' :x', :y", "select E'\\' :x', $1", {"y"}},
        {"quoted identifier", "select \"a:b\" from t where c = :c", "select \"a:b\" from t where c = $1", {"c"}},
        {"line comment", "select 1 -- :x\n, :y", "select 1 -- :x\n, $1", {"y"}},
        {"block comment", "select /* :x */ :y", "select /* :x */ $1", {"y"}},
        {"nested block comment", "/* a /* :x */ :z */ :y", "/* a /* :x */ :z */ $1", {"y"}},
        {"inactive passage", "/*P(R) and a = ::a P(R)*/ :b", "/*P(R) and a = ::a P(R)*/ $1", {"b"}},
        {"time format in literal", "to_char(d, 'HH24:MI') = :t", "to_char(d, 'HH24:MI') = $1", {"t"}},
        {"dollar quoted body", "do $$ begin x := :a; end $$", "do $$ begin x := :a; end $$", {}},
        {"tagged dollar quote", "select $f$:a$f$, :b", "select $f$:a$f$, $1", {"b"}},
        {"assignment in call", "select f(p := :v)", "select f(p := $1)", {"v"}},
        {"numeric name", "WHERE k = :1", "WHERE k = $1", {"1"}},
        {"lone colon", "select ': ', a : b", "select ': ', a : b", {}},
        {"name at the end", "where a=:last", "where a=$1", {"last"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedSql p = ParseParams(c.sql);
        EXPECT_EQ(p.serverSql, c.serverSql);
        EXPECT_EQ(p.names, c.names);
    }
}

TEST(ParamScanner, NamesCompareWithoutCase) {
    // Case differs but the names match; an extra letter does not.
    EXPECT_TRUE(SameName("Data_Base", "DATA_BASE"));
    EXPECT_FALSE(SameName("Data_Base", "Data_Bases"));
}

}  // namespace
}  // namespace kavri::db
