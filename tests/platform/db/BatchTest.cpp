// Many rows at once: written by COPY in the types of their columns, all or
// nothing with the failing row named; and a long cached apply undone whole.
#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "ServerFailure.h"
#include "ServerInterruption.h"
#include "db/CopyIn.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

const std::vector<std::string> kColumns{"id", "nome", "valor", "vencimento", "foto"};

// More rows than one chunk of COPY carries, so that failures late in the rows count.
constexpr int kRows = 700;

std::vector<std::vector<Value>> Rows(int count) {
    std::vector<std::vector<Value>> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({Value(std::int64_t{100 + i}), i % 7 == 0 ? Value{} : Value("Item " + std::to_string(i)),
                        Value(Money::FromCents(i)), Value(Date::FromYmd(2024, 1, 1).AddDays(i)),
                        i == 5 ? Value(Bytes{0, 1, 255}) : Value{}});
    return rows;
}

std::int64_t Copy(Database& db, const std::vector<std::vector<Value>>& rows) {
    return CopyIn(db, "item", kColumns, rows.size(),
                  [&](std::size_t r, std::size_t c) -> const Value& { return rows[r][c]; });
}

class BatchTest : public kavri::test::DataBaseFixture {};

TEST_F(BatchTest, RowsAreStoredInTheCallersTransactionOrInTheirOwn) {
    const auto rows = Rows(kRows);
    db_->StartTransaction();
    EXPECT_EQ(Copy(*db_, std::vector(rows.begin(), rows.begin() + 300)), 300);
    EXPECT_EQ(Seen("select count(*) from item"), "3") << "not committed yet";
    db_->Commit();
    EXPECT_EQ(Copy(*db_, std::vector(rows.begin() + 300, rows.end())), kRows - 300);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Seen("select count(*) || ':' || sum(valor) || ':' || count(nome) || ':' || max(vencimento) from item"
                   " where id >= 100"),
              "700:2446.50:600:2025-11-30");
    EXPECT_EQ(Seen("select nome || ':' || encode(foto, 'hex') from item where id = 105"), "Item 5:0001ff");
    EXPECT_EQ(Copy(*db_, {}), 0);
}

// Each value is sent in its column's type, whatever the other rows hold: a
// number first does not make the later texts of that column numbers.
TEST_F(BatchTest, EachValueTakesTheTypeOfItsColumn) {
    const std::vector<std::vector<Value>> rows{
        {Value(std::string("100")), Value(std::int64_t{9}), Value(std::string("12.5")), Value(std::string("31/01/2024")),
         Value{}},
        {Value(std::int64_t{101}), Value(std::string("009")), Value(Money::FromCents(1)), Value(Date::FromYmd(2024, 2, 1)),
         Value(std::string("x"))},
        {Value(std::int64_t{102}), Value(std::string("R$")), Value(std::int64_t{3}), Value{}, Value{}},
        {Value(std::int64_t{103}), Value(std::string("tab\there\nnew \\ line\r")), Value{}, Value{}, Value{}},
        {Value(std::int64_t{104}), Value(std::string()), Value{}, Value{}, Value{}},
    };
    EXPECT_EQ(Copy(*db_, rows), 5);
    EXPECT_EQ(Seen("select string_agg(id || '|' || coalesce(nome, '<null>') || '|' || coalesce(valor::text, '-') ||"
                   " '|' || coalesce(vencimento::text, '-') || '|' || coalesce(encode(foto, 'escape'), '-'), ','"
                   " order by id) from item where id >= 100"),
              "100|9|12.50|2024-01-31|-,101|009|0.01|2024-02-01|x,102|R$|3.00|-|-,"
              "103|tab\there\nnew \\ line\r|-|-|-,104|<null>|-|-|-");
}

TEST_F(BatchTest, AFailingRowIsNamedAndNothingOfTheRowsIsStored) {
    struct Case {
        const char* what;
        std::size_t row;
        std::function<void(std::vector<std::vector<Value>>&)> spoil;
        const char* sqlState;
        const char* message;
        const char* column;  // the column the failure names
    };
    const std::vector<Case> cases{
        {"a key already stored", 650, [](auto& rows) { rows[650][0] = Value(std::int64_t{2}); }, "23505", nullptr,
         ""},
        {"a key repeated in the rows", 3, [](auto& rows) { rows[3][0] = Value(std::int64_t{100}); }, "23505", nullptr,
         ""},
        {"a key left empty", 480, [](auto& rows) { rows[480][0] = Value{}; }, "23502", nullptr, "id"},
        {"a text too long", 257, [](auto& rows) { rows[257][1] = Value(std::string(41, 'x')); }, "22001", nullptr,
         "nome"},
        {"a NUL in a text", 400, [](auto& rows) { rows[400][1] = Value(std::string("a\0b", 3)); }, "", nullptr,
         "nome"},
        {"a text that is no number", 690, [](auto& rows) { rows[690][2] = Value(std::string("R$")); }, "",
         "'R$' não é um valor decimal válido", "valor"},
        {"a text that is no date", 1, [](auto& rows) { rows[1][3] = Value(std::string("31/02/2024")); }, "",
         "'31/02/2024' não é um valor de data válido", "vencimento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rows = Rows(kRows);
        c.spoil(rows);
        db_->StartTransaction();
        db_->ExecSQL("insert into item(id, nome) values (50, 'Caller')");
        try {
            Copy(*db_, rows);
            ADD_FAILURE() << "stored";
        } catch (const BatchError& e) {
            EXPECT_EQ(e.Row(), c.row);
            EXPECT_EQ(e.Message().rfind("Linha " + std::to_string(c.row + 1) + ": ", 0), 0u) << e.Message();
            EXPECT_EQ(e.SqlState(), c.sqlState);
            EXPECT_EQ(e.Column(), c.column);
            if (c.message) {
                EXPECT_EQ(e.Cause().Message(), c.message);
            }
        }
        db_->ExecSQL("update item set nome = 'Caller went on' where id = 50");
        db_->Commit();
        EXPECT_EQ(Seen("select count(*) from item where id >= 100"), "0");
        EXPECT_EQ(Seen("select nome from item where id = 50"), "Caller went on");
        kavri::test::execSql("delete from item where id = 50");
    }
}

// A failure that is not the row's names no row, though the server's context
// names the line the COPY had reached: a statement cancelled or timed out and
// a connection ended come as the server gave them. A trigger's refusal of the
// row names it.
TEST_F(BatchTest, OnlyARefusalOfTheRowsDataNamesTheRow) {
    db_->ExecSQL("SET statement_timeout = '2s'");
    for (const kavri::test::InterruptionCase& c : kavri::test::interruptionCases()) {
        SCOPED_TRACE(c.name);
        const kavri::test::InterruptedInsert interrupted("item", 301, c.what);
        try {
            Copy(*db_, Rows(kRows));
            ADD_FAILURE() << "stored";
        } catch (const BatchError& e) {
            ADD_FAILURE() << "named a row: " << e.what();
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.SqlState(), c.sqlState);
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Seen("select count(*) from item where id >= 100"), "0");
    }
}

TEST_F(BatchTest, ARowATriggerRefusesIsNamed) {
    const kavri::test::FailingInsert refused("item", 301);
    try {
        Copy(*db_, Rows(kRows));
        ADD_FAILURE() << "stored";
    } catch (const BatchError& e) {
        EXPECT_EQ(e.Row(), 300u);
        EXPECT_EQ(e.Message(), "Linha 301: falha provocada");
        EXPECT_EQ(e.Column(), "");
    }
    EXPECT_EQ(Seen("select count(*) from item where id >= 100"), "0");
}

// A column the server names apart from its context is the row's only when it
// is of the copied table: a trigger's write to another table names its own.
TEST_F(BatchTest, AColumnOfAnotherTableIsNotTheRows) {
    kavri::test::execSql(
        "DROP TABLE IF EXISTS item_log; CREATE TABLE item_log (id numeric(12) NOT NULL);"
        "CREATE OR REPLACE FUNCTION item_log() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.id = 400 THEN INSERT INTO item_log VALUES (NULL); END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER item_log BEFORE INSERT ON item FOR EACH ROW EXECUTE FUNCTION item_log()");
    try {
        Copy(*db_, Rows(kRows));
        ADD_FAILURE() << "stored";
    } catch (const BatchError& e) {
        EXPECT_EQ(e.Row(), 300u);
        EXPECT_EQ(e.SqlState(), "23502");
        EXPECT_EQ(e.Column(), "");
    }
    EXPECT_EQ(Seen("select count(*) from item where id >= 100"), "0");
}

TEST_F(BatchTest, ALostRowLateInALongApplyUndoesAllOfIt) {
    Copy(*db_, Rows(kRows));
    UpdateSQL upd("Upd_Item");
    upd.ModifySQL().SetText("update item set nome = :nome where id = :OLD_id");
    Query q(*db_);
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.SQL().SetText("select id, nome from item where id >= 100 order by id");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName("NOME").SetAsString("Changed " + std::to_string(q.FieldByName("ID").AsInteger()));
        q.Post();
    }
    kavri::test::execSql("update item set id = 5000 where id = 740");  // the 641st row goes away
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_EQ(Seen("select count(*) from item where nome like 'Changed%'"), "0");
    EXPECT_TRUE(q.UpdatesPending());

    kavri::test::execSql("update item set id = 740 where id = 5000");
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Seen("select count(*) from item where nome = 'Changed ' || id"), "700");
}

}  // namespace
}  // namespace kavri::db::test
