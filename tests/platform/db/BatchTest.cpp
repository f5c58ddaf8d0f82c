#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "db/BatchInsert.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

constexpr const char* kInsert =
    "insert into item(id, nome, valor, vencimento, foto) values (:id, :nome, :valor, :vencimento, :foto)";

// More rows than one round trip carries, so that failures late in the batch count.
constexpr int kRows = 700;

std::vector<std::vector<Value>> Rows(int count) {
    std::vector<std::vector<Value>> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({Value(std::int64_t{100 + i}), i % 7 == 0 ? Value{} : Value("Item " + std::to_string(i)),
                        Value(Money::FromCents(i)), Value(Date::FromYmd(2024, 1, 1).AddDays(i)),
                        i == 5 ? Value(Bytes{0, 1, 255}) : Value{}});
    return rows;
}

class BatchTest : public kavri::test::DataBaseFixture {};

TEST_F(BatchTest, RowsAreStoredInTheCallersTransactionOrInTheirOwn) {
    const auto rows = Rows(kRows);
    db_->StartTransaction();
    EXPECT_EQ(BatchInsert(*db_, kInsert, std::vector(rows.begin(), rows.begin() + 300)), 300);
    EXPECT_EQ(Seen("select count(*) from item"), "3") << "not committed yet";
    db_->Commit();
    EXPECT_EQ(BatchInsert(*db_, kInsert, std::vector(rows.begin() + 300, rows.end())), kRows - 300);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Seen("select count(*) || ':' || sum(valor) || ':' || count(nome) || ':' || max(vencimento) from item"
                   " where id >= 100"),
              "700:2446.50:600:2025-11-30");
    EXPECT_EQ(Seen("select nome || ':' || encode(foto, 'hex') from item where id = 105"), "Item 5:0001ff");
    EXPECT_EQ(BatchInsert(*db_, kInsert, {}), 0);
}

TEST_F(BatchTest, AFailingRowIsNamedAndNothingOfTheBatchIsStored) {
    struct Case {
        const char* what;
        std::size_t row;
        std::function<void(std::vector<std::vector<Value>>&)> spoil;
        const char* sqlState;
    };
    const std::vector<Case> cases{
        {"a key already stored", 650, [](auto& rows) { rows[650][0] = Value(std::int64_t{2}); }, "23505"},
        {"a key repeated in the batch", 3, [](auto& rows) { rows[3][0] = Value(std::int64_t{100}); }, "23505"},
        {"a text too long", 257, [](auto& rows) { rows[257][1] = Value(std::string(41, 'x')); }, "22001"},
        {"a NUL in a text", 400, [](auto& rows) { rows[400][1] = Value(std::string("a\0b", 3)); }, ""},
        {"a value missing", 9, [](auto& rows) { rows[9].pop_back(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rows = Rows(kRows);
        c.spoil(rows);
        db_->StartTransaction();
        db_->ExecSQL("insert into item(id, nome) values (50, 'Caller')");
        try {
            BatchInsert(*db_, kInsert, rows);
            ADD_FAILURE() << "stored";
        } catch (const BatchError& e) {
            EXPECT_EQ(e.Row(), c.row);
            EXPECT_EQ(e.Message().rfind("Linha " + std::to_string(c.row + 1) + ": ", 0), 0u) << e.Message();
            EXPECT_EQ(e.SqlState(), c.sqlState);
        }
        db_->ExecSQL("update item set nome = 'Caller went on' where id = 50");
        db_->Commit();
        EXPECT_EQ(Seen("select count(*) from item where id >= 100"), "0");
        EXPECT_EQ(Seen("select nome from item where id = 50"), "Caller went on");
        kavri::test::execSql("delete from item where id = 50");
    }
}

TEST_F(BatchTest, ALostRowLateInALongApplyUndoesAllOfIt) {
    BatchInsert(*db_, kInsert, Rows(kRows));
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
