#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

using namespace std::string_literals;

class NoSilentSuccessTest : public kavri::test::DataBaseFixture {
protected:
    static std::string Stored() { return Seen("select string_agg(id || ':' || nome, ',' order by id) from item"); }
};

TEST_F(NoSilentSuccessTest, AChangeWithNoStatementForItsKindRaises) {
    struct Case {
        const char* kind;
        const char* texto;
        std::function<void(Query&)> change;
    };
    const std::vector<Case> cases{
        {"insert", "inclusão", [](Query& q) { q.Append(); q.FieldByName("ID").SetAsInteger(4); q.FieldByName("NOME").SetAsString("Delta"); q.Post(); }},
        {"delete", "exclusão", [](Query& q) { q.Delete(); }},
        {"modify", "alteração", [](Query& q) { q.Edit(); q.FieldByName("NOME").SetAsString("Alpha2"); q.Post(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        UpdateSQL upd("Upd_Item");
        const std::string modify = "update item set nome = :nome where id = :OLD_id";
        const std::string insert = "insert into item(id, nome) values (:id, :nome)";
        const std::string remove = "delete from item where id = :OLD_id";
        if (c.kind != "modify"s) upd.ModifySQL().SetText(modify);
        if (c.kind != "insert"s) upd.InsertSQL().SetText(insert);
        if (c.kind != "delete"s) upd.DeleteSQL().SetText(remove);
        Query q(*db_);
        q.Name = "Q_Item";
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&upd);
        q.SQL().SetText("select id, nome from item order by id");
        q.Open();
        c.change(q);
        try {
            q.ApplyUpdates();
            ADD_FAILURE() << "applied";
        } catch (const DatabaseError& e) {
            EXPECT_NE(e.Message().find("Upd_Item"), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("não tem comando de "s + c.texto), std::string::npos) << e.Message();
        }
        EXPECT_TRUE(q.UpdatesPending());
        EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");

        q.CancelUpdates();
        q.SetCachedUpdates(false);
        EXPECT_THROW(c.change(q), DatabaseError) << "written at once";
        EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
    }
}

TEST_F(NoSilentSuccessTest, ATextHoldingANulIsRefusedNotCut) {
    const std::string withNul("Al\0pha", 6);
    Query insert(*db_);
    insert.SQL().SetText("insert into item(id, nome) values (7, :nome)");
    insert.ParamByName("nome").SetAsString(withNul);
    try {
        insert.ExecSQL();
        ADD_FAILURE() << "inserted";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.Message(), "O parâmetro $1 contém um caractere NUL, que um texto enviado ao servidor não pode levar");
    }
    EXPECT_EQ(Seen("select count(*) from item where id = 7"), "0");

    Query select(*db_);
    select.SQL().SetText("select id from item where nome = :nome");
    select.ParamByName("nome").SetAsString(std::string("Alpha\0 and more", 15));
    EXPECT_THROW(select.Open(), DatabaseError) << "a search for a cut text would find Alpha";
}

TEST_F(NoSilentSuccessTest, TheHostsDateStyleIsKeptAndDatesReadInAnyStyle) {
    for (const char* style : {"ISO, MDY", "ISO, DMY", "SQL, DMY", "SQL, MDY", "Postgres, DMY", "Postgres, MDY",
                              "German, DMY"}) {
        SCOPED_TRACE(style);
        auto host = kavri::test::connectSuite();
        kavri::test::execSql(host.get(), "SET DateStyle TO "s + style + "; SET TimeZone TO 'America/Sao_Paulo'");
        const std::string sql = "select date '2024-03-05' as d, timestamp '2024-03-05 14:07:09.25' as t,"
                                " timestamptz '2024-03-05 14:07:09-03' as tz, timestamp '2024-12-31' as midnight";
        auto shown = [&] {
            return kavri::test::queryValue(host.get(), "select current_setting('DateStyle') || '|' || date '2024-03-05'");
        };
        const std::string shownBefore = shown();
        Database db("Host");
        db.Attach(host.get());
        Query q(db);
        q.SQL().SetText(sql);
        q.Open();
        EXPECT_EQ(q.FieldByName("D").AsDate(), Date::FromYmd(2024, 3, 5));
        EXPECT_EQ(q.FieldByName("T").AsDateTime(), DateTime::FromParts(2024, 3, 5, 14, 7, 9, 250000));
        EXPECT_EQ(q.FieldByName("TZ").AsDateTime(), DateTime::FromParts(2024, 3, 5, 14, 7, 9));
        EXPECT_EQ(q.FieldByName("MIDNIGHT").AsDateTime(), DateTime(Date::FromYmd(2024, 12, 31)));

        Query typed(db);  // a date parameter means the same day in any style
        typed.SQL().SetText("select :d = date '2024-03-05' as same");
        typed.ParamByName("d").SetAsDate(Date::FromYmd(2024, 3, 5));
        typed.Open();
        EXPECT_TRUE(typed.FieldByName("SAME").AsBoolean());

        db.Detach();
        EXPECT_EQ(shown(), shownBefore);
    }
}

}  // namespace
}  // namespace kavri::db::test
