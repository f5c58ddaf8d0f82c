/*
 * Tests the text helpers that build and edit SQL. ReplaceText and ReplaceTextInLines substitute a
 * fragment. SwitchPassages turns named optional passages on and off by rewriting their markers and
 * doubling or halving colons, so ParseParams does not see an inactive passage's parameters.
 * CutAtLastMarker and InsertAfterMarker edit SqlLines around marker lines. SqlLines holds SQL as
 * lines, and ParamLines holds NAME=value lines that are looked up without regard to case.
 */
#include <gtest/gtest.h>

#include "db/ParamLines.h"
#include "db/SqlParams.h"
#include "db/SqlText.h"

namespace kavri::db {
namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
};

// Matching is case-sensitive and scanning resumes after each replacement. So aaaa with aa replaced
// by a gives aa, not a, and an empty search text changes nothing.
TEST(SqlText, ReplaceDoesNotRescan) {
    const ReplaceCase cases[] = {
        {"aaaa", "aa", "a", "aa"},
        {"abc", "", "x", "abc"},
        {"a:b:c", ":", "::", "a::b::c"},
        {"ABC abc", "abc", "x", "ABC x"},
        {"/*FILTRO*/", "/*FILTRO*/", "AND x is null", "AND x is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement), c.expected);
    }
}

// Each line is searched on its own, so a marker split by a line break is left as is; Text ends
// every line with a newline.
TEST(SqlText, ReplaceInLinesMissesAnOccurrenceAcrossLines) {
    SqlLines sql;
    sql.SetText("select a\nfrom t /*X*/\nwhere /*\nX*/");
    ReplaceTextInLines(sql, "/*X*/", "y");
    EXPECT_EQ(sql.Text(), "select a\nfrom t y\nwhere /*\nX*/\n");
}

struct PassageCase {
    const char* what;
    const char* sql;
    std::vector<std::string> names;
    bool activate;
    const char* expected;
};

TEST(SqlText, SwitchPassagesTableOfCases) {
    const PassageCase cases[] = {
        {"deactivate doubles every colon, parameters and literals alike",
         "select * from t where 1=1 /*A(I)*/ and a = :a and to_char(d,'HH24:MI') = '10:30' /*A(F)*/",
         {"A"}, false,
         "select * from t where 1=1 /*A(R) and a = ::a and to_char(d,'HH24::MI') = '10::30' A(R)*/"},
        {"activate halves them",
         "select * from t where 1=1 /*A(R) and a = ::a and to_char(d,'HH24::MI') = '10::30' A(R)*/",
         {"A"}, true,
         "select * from t where 1=1 /*A(I)*/ and a = :a and to_char(d,'HH24:MI') = '10:30' /*A(F)*/"},
        {"already active stays", "x /*A(I)*/ :a /*A(F)*/", {"A"}, true, "x /*A(I)*/ :a /*A(F)*/"},
        {"already inactive stays", "x /*A(R) ::a A(R)*/", {"A"}, false, "x /*A(R) ::a A(R)*/"},
        {"every passage of the name", "/*B(I)*/ :b /*B(F)*/ and /*B(I)*/ :c /*B(F)*/", {"B"}, false,
         "/*B(R) ::b B(R)*/ and /*B(R) ::c B(R)*/"},
        {"only the named passages", "/*A(I)*/ :a /*A(F)*/ /*B(I)*/ :b /*B(F)*/ :z", {"B"}, false,
         "/*A(I)*/ :a /*A(F)*/ /*B(R) ::b B(R)*/ :z"},
        {"several names in order", "/*A(R) ::a A(R)*/ /*B(R) ::b B(R)*/", {"A", "B"}, true,
         "/*A(I)*/ :a /*A(F)*/ /*B(I)*/ :b /*B(F)*/"},
        {"colons outside the passage untouched", "a::date /*A(I)*/ b::date /*A(F)*/", {"A"}, false,
         "a::date /*A(R) b::::date A(R)*/"},
        {"names with a dash", "/*CRITERIO-A(I)*/ and x = :x /*CRITERIO-A(F)*/", {"CRITERIO-A"}, false,
         "/*CRITERIO-A(R) and x = ::x CRITERIO-A(R)*/"},
        {"closing marker of a longer name before the passage", "/*CA(R) ::c CA(R)*/ /*A(R) ::a A(R)*/", {"A"}, true,
         "/*CA(R) ::c CA(R)*/ /*A(I)*/ :a /*A(F)*/"},
        {"empty passage", "x /*A(I)*//*A(F)*/", {"A"}, false, "x /*A(R)A(R)*/"},
        {"unclosed passage left alone", "/*A(I)*/ :a", {"A"}, false, "/*A(I)*/ :a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SwitchPassages(c.sql, c.names, c.activate), c.expected);
    }
}

TEST(SqlText, InactivePassageHidesItsParameters) {
    SqlLines sql;
    sql.SetText("select * from t\nwhere k = :k\n/*A(I)*/ and a = :a /*A(F)*/");
    // The inactive passage becomes a comment, which ParseParams skips, so only k is a parameter
    // until the passage is switched back on.
    SwitchPassages(sql, {"A"}, false);
    EXPECT_EQ(ParseParams(sql.Text()).names, std::vector<std::string>{"k"});
    SwitchPassages(sql, {"A"}, true);
    EXPECT_EQ(ParseParams(sql.Text()).names, (std::vector<std::string>{"k", "a"}));
}

TEST(SqlText, CutAtLastMarker) {
    SqlLines sql;
    sql.SetText("select * from t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"A\"\n/* Clausula ORDER BY */\nORDER BY \"B\"");
    // The cut keeps the lines before the last ORDER BY marker: of six lines four remain, ending
    // with the first ORDER BY.
    EXPECT_TRUE(CutAtLastMarker(sql, kClausulaOrderBy));
    EXPECT_EQ(sql.Count(), 4);
    EXPECT_EQ(sql[3], "ORDER BY \"A\"");

    SqlLines first;
    first.SetText("/* Clausula ORDER BY */\nselect 1");
    // A marker on the first line is not cut: the call returns false and both lines stay. An absent
    // marker also gives false.
    EXPECT_FALSE(CutAtLastMarker(first, kClausulaOrderBy));
    EXPECT_EQ(first.Count(), 2);
    EXPECT_FALSE(CutAtLastMarker(first, kClausulaWhere));
}

TEST(SqlText, InsertAfterMarker) {
    SqlLines sql;
    sql.SetText("select * from t\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
    // The new lines go right after the marker line. Without a marker nothing is inserted and the
    // call returns false.
    EXPECT_TRUE(InsertAfterMarker(sql, kClausulaWhere, {"WHERE a = :a"}));
    EXPECT_EQ(sql.Text(), "select * from t\n/* Clausula WHERE */\nWHERE a = :a\n/* Clausula ORDER BY */\n");
    SqlLines none;
    none.SetText("select 1");
    EXPECT_FALSE(InsertAfterMarker(none, kClausulaWhere, {"WHERE 1=1"}));
    EXPECT_EQ(none.Count(), 1);
}

TEST(SqlText, QuoteIdentifierDoublesInnerQuotes) {
    EXPECT_EQ(QuoteIdentifier("VALOR"), "\"VALOR\"");
    EXPECT_EQ(QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(SqlText, SqlLinesEditing) {
    SqlLines sql;
    // CRLF and LF both split lines, and a trailing newline adds no empty line, giving three.
    sql.SetText("a\r\nb\nc\n");
    EXPECT_EQ(sql.Count(), 3);
    sql.Insert(1, "x");
    sql.Delete(0);
    EXPECT_EQ(sql.Text(), "x\nb\nc\n");
    // The substring searches return -1 when no line matches.
    EXPECT_EQ(sql.IndexOfLastContaining("c"), 2);
    EXPECT_EQ(sql.IndexOfFirstContaining("zz"), -1);
    sql.DeleteFrom(1);
    EXPECT_EQ(sql.Text(), "x\n");
}

TEST(ParamLinesTest, NameValueLines) {
    ParamLines p;
    // The blank line is dropped, giving three entries. SetValue replaces an existing name in
    // place, keeping its stored spelling, and appends a new name at the end.
    p.SetText("LANGUAGE=3\r\nUSER NAME=joao\n\nDEFAULT COMPANY=15\n");
    EXPECT_EQ(p.Count(), 3);
    EXPECT_EQ(p.Value("language"), "3");
    EXPECT_EQ(p.Value("Default Company"), "15");
    EXPECT_FALSE(p.Find("PASSWORD").has_value());
    p.SetValue("user name", "maria");
    p.SetValue("BLOB SIZE", "100");
    EXPECT_EQ(p.Text(), "LANGUAGE=3\nUSER NAME=maria\nDEFAULT COMPANY=15\nBLOB SIZE=100\n");
}

}  // namespace
}  // namespace kavri::db
