#include <gtest/gtest.h>

#include "DbFixture.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

class ReadOnlyTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        upd.ModifySQL().Add("update db_item set name = :name where id = :OLD_id");
        upd.InsertSQL().Add("insert into db_item(id, name) values (:id, :name)");
        upd.DeleteSQL().Add("delete from db_item where id = :OLD_id");
        q.Name = "Q_Item";
        q.SetUpdateObject(&upd);
        q.SQL().Add("select id, name from db_item order by id");
        q.Open();
    }
    static std::string Stored() { return Seen("select string_agg(id || ':' || name, ',' order by id) from db_item"); }

    struct Switches : QueryListener {
        void ReadOnlyChanged(Query&, bool on) override { seen.push_back(on); }
        std::vector<bool> seen;
    };

    UpdateSQL upd{"Upd_Item"};
    Query q{"Data_Base"};
};

TEST_F(ReadOnlyTest, WhatAUserDoesIsRefused) {
    struct Case {
        const char* what;
        bool cached;
        std::function<void(Query&)> act;
    };
    const std::vector<Case> cases{
        {"edit", false, [](Query& ds) { ds.Edit(); }},
        {"insert", false, [](Query& ds) { ds.Insert(); }},
        {"append", true, [](Query& ds) { ds.Append(); }},
        {"delete", false, [](Query& ds) { ds.Delete(); }},
        {"delete cached", true, [](Query& ds) { ds.Delete(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        q.Close();
        q.SetCachedUpdates(c.cached);
        q.Open();
        q.SetReadOnly(true);
        EXPECT_THROW(c.act(q), DatabaseError);
        EXPECT_EQ(q.State(), DataSetState::Browse);
        EXPECT_EQ(q.RecordCount(), 3);
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
        q.SetReadOnly(false);
        EXPECT_NO_THROW(c.act(q));
        q.Cancel();
        if (c.cached) q.CancelUpdates();
        kavri::test::execSql("insert into db_item(id, name) values (1, 'Alpha') on conflict do nothing");
    }
}

TEST_F(ReadOnlyTest, ARowInEditTakesTheProgramsValuesButIsNotPosted) {
    Switches switches;
    q.AddListener(&switches);
    q.Edit();
    q.SetReadOnly(true);
    q.FieldByName("NAME").SetAsString("Program");
    EXPECT_EQ(q.FieldByName("NAME").AsString(), "Program");
    EXPECT_THROW(q.Post(), DatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NAME").AsString(), "Alpha");
    q.SetReadOnly(true);  // no change, no notice
    q.SetReadOnly(false);
    EXPECT_EQ(switches.seen, (std::vector<bool>{true, false}));
    q.RemoveListener(&switches);
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
}

TEST_F(ReadOnlyTest, PendingRowsAreNotAppliedWhileReadOnly) {
    q.SetCachedUpdates(true);
    q.Edit();
    q.FieldByName("NAME").SetAsString("Alpha2");
    q.Post();
    q.SetReadOnly(true);
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
    q.SetReadOnly(false);
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Stored(), "1:Alpha2,2:Beta,3:Gamma");
}

class ReadOnlyOpenTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        kavri::test::execSql(
            "CREATE OR REPLACE FUNCTION db_item_writer() RETURNS integer LANGUAGE plpgsql AS $$"
            " BEGIN INSERT INTO db_item(id, name) VALUES (50, 'Written'); RETURN 1; END $$;"
            "DROP SEQUENCE IF EXISTS db_item_seq; CREATE SEQUENCE db_item_seq");
        filter.SetReadOnlyOpen(true);
    }
    static std::string Stored() { return Seen("select string_agg(id || ':' || name, ',' order by id) from db_item"); }
    void ExpectRefused(const std::string& sql) {
        filter.SQL().SetText(sql);
        try {
            filter.Open();
            ADD_FAILURE() << "opened: " << sql;
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.SqlState(), "25006") << e.Message();
        }
    }

    Query filter{"Data_Base"};
};

TEST_F(ReadOnlyOpenTest, AWritingCriterionIsRefusedOutsideATransaction) {
    for (const char* sql : {"select id from db_item where id = db_item_writer()",
                            "select nextval('db_item_seq') as n"}) {
        SCOPED_TRACE(sql);
        ExpectRefused(sql);
        EXPECT_FALSE(db_->InTransaction());
    }
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
    EXPECT_EQ(Seen("select nextval('db_item_seq')"), "1");
    filter.SQL().SetText("select name from db_item where id = 2");
    filter.Open();
    EXPECT_EQ(filter.FieldByName("NAME").AsString(), "Beta");
}

TEST_F(ReadOnlyOpenTest, InsideACallersTransactionTheCallerGoesOn) {
    db_->StartTransaction();
    db_->ExecSQL("insert into db_item(id, name) values (10, 'Before')");
    ExpectRefused("select id from db_item where id = db_item_writer()");
    filter.SQL().SetText("select count(*) as n from db_item");
    filter.Open();
    EXPECT_EQ(filter.FieldByName("N").AsInteger(), 4) << "the caller's own rows are seen";
    db_->ExecSQL("insert into db_item(id, name) values (11, 'After')");
    db_->Commit();
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma,10:Before,11:After");
}

}  // namespace
}  // namespace kavri::db::test
