/*
 * Tests that a query switched to read-only refuses each write a user starts (edit, insert, append,
 * delete, and applying cached rows) while the state, row count, pending cache and stored table
 * stay as they were, and that the same action is accepted once the switch is off. ReadOnlyTest
 * opens Q_Item over item with an UpdateSQL holding its modify, insert and delete statements.
 * ReadOnlyOpenTest instead sets a query to open read-only, so the server itself must reject a
 * select that writes. A transaction the caller already began must go on after that refusal.
 */
#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

class ReadOnlyTest : public kavri::test::DataBaseFixture {
protected:
    // The update object gets its statements before it is attached and the query opened, so every
    // test starts in browse on row id 1.
    void SetUp() override {
        DataBaseFixture::SetUp();
        upd.ModifySQL().Add("update item set nome = :nome where id = :OLD_id");
        upd.InsertSQL().Add("insert into item(id, nome) values (:id, :nome)");
        upd.DeleteSQL().Add("delete from item where id = :OLD_id");
        q.Name = "Q_Item";
        q.SetUpdateObject(&upd);
        q.SQL().Add("select id, nome from item order by id");
        q.Open();
    }
    // Joins the table's rows as id:nome pairs in id order, e.g. 1:Alpha,2:Beta,3:Gamma, so one
    // comparison shows whether anything reached the table.
    static std::string Stored() { return Seen("select string_agg(id || ':' || nome, ',' order by id) from item"); }

    // Keeps each read-only notice in order, so a test can check that only real changes of the
    // switch are told.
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
    // Append runs only with cached updates; delete runs both cached and uncached.
    const std::vector<Case> cases{
        {"edit", false, [](Query& ds) { ds.Edit(); }},
        {"insert", false, [](Query& ds) { ds.Insert(); }},
        {"append", true, [](Query& ds) { ds.Append(); }},
        {"delete", false, [](Query& ds) { ds.Delete(); }},
        {"delete cached", true, [](Query& ds) { ds.Delete(); }},
    };
    // Each pass closes before setting the cached flag and reopens, then checks the refusal left
    // browse state, three rows, no pending updates and an unchanged table.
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
        // Accepting the same action with the switch off shows the refusal came from read-only
        // alone.
        EXPECT_NO_THROW(c.act(q));
        // Cancel leaves the edit or insert, and CancelUpdates drops a cached delete. An uncached
        // delete has already removed row 1 from the table, so the insert puts it back; on conflict
        // makes that insert do nothing in the other cases.
        q.Cancel();
        if (c.cached) q.CancelUpdates();
        kavri::test::execSql("insert into item(id, nome) values (1, 'Alpha') on conflict do nothing");
    }
}

TEST_F(ReadOnlyTest, ARowInEditTakesTheProgramsValuesButIsNotPosted) {
    Switches switches;
    q.AddListener(&switches);
    q.Edit();
    // The switch is turned on while the row is already in edit. The program may still set fields,
    // but Post is refused and the row stays in edit until cancelled.
    q.SetReadOnly(true);
    q.FieldByName("NOME").SetAsString("Program");
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Program");
    EXPECT_THROW(q.Post(), DatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Alpha");
    q.SetReadOnly(true);  // no change, no notice
    q.SetReadOnly(false);
    // The repeated true is not told, so the listener sees exactly one switch on and one off.
    EXPECT_EQ(switches.seen, (std::vector<bool>{true, false}));
    q.RemoveListener(&switches);
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
}

TEST_F(ReadOnlyTest, PendingRowsAreNotAppliedWhileReadOnly) {
    // With cached updates, Post only fills the cache. ApplyUpdates, which writes it, is refused
    // while read-only, and the row stays pending until the switch is cleared.
    q.SetCachedUpdates(true);
    q.Edit();
    q.FieldByName("NOME").SetAsString("Alpha2");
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

class ReadOnlyOpenTest : public kavri::test::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        // item_writer inserts row 50 when called, so a select that uses it writes; nextval on
        // item_seq changes the sequence even inside a select.
        kavri::test::execSql(
            "CREATE OR REPLACE FUNCTION item_writer() RETURNS integer LANGUAGE plpgsql AS $$"
            " BEGIN INSERT INTO item(id, nome) VALUES (50, 'Written'); RETURN 1; END $$;"
            "DROP SEQUENCE IF EXISTS item_seq; CREATE SEQUENCE item_seq");
        filter.SetReadOnlyOpen(true);
    }
    static std::string Stored() { return Seen("select string_agg(id || ':' || nome, ',' order by id) from item"); }
    void ExpectRefused(const std::string& sql) {
        filter.SQL().SetText(sql);
        try {
            filter.Open();
            ADD_FAILURE() << "opened: " << sql;
        } catch (const DatabaseError& e) {
            // 25006 is the standard SQLSTATE for a write in a read-only transaction, so the
            // refusal must come from the server; the message is shown on a mismatch.
            EXPECT_EQ(e.SqlState(), "25006") << e.Message();
        }
    }

    Query filter{"Data_Base"};
};

TEST_F(ReadOnlyOpenTest, AWritingCriterionIsRefusedOutsideATransaction) {
    for (const char* sql : {"select id from item where id = item_writer()",
                            "select nextval('item_seq') as n"}) {
        SCOPED_TRACE(sql);
        ExpectRefused(sql);
        // The refused open leaves no transaction open behind it.
        EXPECT_FALSE(db_->InTransaction());
    }
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
    // The refused nextval never advanced the sequence, so its first value is still 1.
    EXPECT_EQ(Seen("select nextval('item_seq')"), "1");
    filter.SQL().SetText("select nome from item where id = 2");
    filter.Open();
    EXPECT_EQ(filter.FieldByName("NOME").AsString(), "Beta");
}

TEST_F(ReadOnlyOpenTest, InsideACallersTransactionTheCallerGoesOn) {
    db_->StartTransaction();
    db_->ExecSQL("insert into item(id, nome) values (10, 'Before')");
    // The refusal inside the caller's transaction does not end it. The count of 4 includes the
    // caller's uncommitted row 10, and the later insert and commit both go through.
    ExpectRefused("select id from item where id = item_writer()");
    filter.SQL().SetText("select count(*) as n from item");
    filter.Open();
    EXPECT_EQ(filter.FieldByName("N").AsInteger(), 4) << "the caller's own rows are seen";
    db_->ExecSQL("insert into item(id, nome) values (11, 'After')");
    db_->Commit();
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma,10:Before,11:After");
}

}  // namespace
}  // namespace kavri::db::test
