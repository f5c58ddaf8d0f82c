/*
 * Tests two ways to undo part of a transaction. IgnoreErrors runs a step and returns false instead
 * of throwing when the step fails. Savepoint is a scoped object that rolls back what came after it
 * unless Release is called. Each test writes through db_ and compares the names left in item with
 * the seeded Alpha, Beta, Gamma. ApplyInCallersTransaction adds a cached query whose apply runs
 * inside a transaction the caller began. That apply must fail as a whole and keep its rows
 * pending, while the caller's own writes are still committed.
 */
#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"
#include "db/Savepoint.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

class SavepointTest : public kavri::test::DataBaseFixture {
protected:
    // Names in id order, so both lost and kept rows show in one string.
    static std::string Names() { return Seen("select string_agg(nome, ',' order by id) from item"); }
};

TEST_F(SavepointTest, AnIgnoredFailureLetsTheTransactionGoOn) {
    db_->StartTransaction();
    db_->ExecSQL("insert into item(id, nome) values (10, 'Before')");
    // The division by zero fails after the insert of 11 has run. Only the step is undone, so 11 is
    // gone while 10 and 12 are committed.
    const bool ran = db_->IgnoreErrors([&] {
        db_->ExecSQL("insert into item(id, nome) values (11, 'Undone')");
        db_->ExecSQL("select 1 / 0");
    });
    EXPECT_FALSE(ran);
    db_->ExecSQL("insert into item(id, nome) values (12, 'After')");
    db_->Commit();
    EXPECT_EQ(Names(), "Alpha,Beta,Gamma,Before,After");
}

TEST_F(SavepointTest, AnIgnoredStepThatSucceedsIsKept) {
    db_->StartTransaction();
    // IgnoreErrors returns true when the step runs through, and its write stays in the
    // transaction.
    EXPECT_TRUE(db_->IgnoreErrors([&] { db_->ExecSQL("update item set nome = 'Kept' where id = 1"); }));
    db_->Commit();
    EXPECT_EQ(Names(), "Kept,Beta,Gamma");
}

TEST_F(SavepointTest, OutsideATransactionAnIgnoredStepIsAllOrNothing) {
    // With no transaction open the step still runs as one unit: the failing select undoes the
    // update too, and no transaction is left open.
    EXPECT_FALSE(db_->IgnoreErrors([&] {
        db_->ExecSQL("update item set nome = 'Lost' where id = 1");
        db_->ExecSQL("select 1 / 0");
    }));
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Names(), "Alpha,Beta,Gamma");
}

TEST_F(SavepointTest, ASavepointUndoesOnlyWhatCameAfterIt) {
    db_->StartTransaction();
    db_->ExecSQL("update item set nome = 'One' where id = 1");
    {
        // The savepoint is taken after the update of row 1, so leaving the scope unreleased undoes
        // only the update of row 2 and the failed insert.
        Savepoint savepoint(*db_);
        db_->ExecSQL("update item set nome = 'Two' where id = 2");
        EXPECT_THROW(db_->ExecSQL("insert into item(id) values (1)"), DatabaseError);
    }  // not released: rolled back
    {
        Savepoint savepoint(*db_);
        db_->ExecSQL("update item set nome = 'Three' where id = 3");
        // Release keeps the update of row 3, giving One,Beta,Three at the commit.
        savepoint.Release();
    }
    db_->Commit();
    EXPECT_EQ(Names(), "One,Beta,Three");
}

TEST_F(SavepointTest, ASavepointNeedsATransaction) {
    // Taking a savepoint with no transaction open throws.
    EXPECT_THROW(Savepoint{*db_}, DatabaseError);
}

// A cached query inside the caller's transaction, whose writes another user
// makes fail.
class ApplyInCallersTransaction : public kavri::test::DataBaseFixture {
protected:
    void SetUp() override {
        // Only modify and delete statements are given, which is all the edits and deletes here
        // need. The query caches its writes, so they reach the table only through ApplyUpdates.
        DataBaseFixture::SetUp();
        upd.ModifySQL().Add("update item set nome = :nome where id = :OLD_id");
        upd.DeleteSQL().Add("delete from item where id = :OLD_id");
        q.Name = "Q_Item";
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&upd);
        q.SQL().Add("select id, nome from item order by id");
        q.Open();
    }
    static std::string Stored() { return Seen("select string_agg(id || ':' || nome, ',' order by id) from item"); }

    UpdateSQL upd{"Upd_Item"};
    Query q{"Data_Base"};
};

TEST_F(ApplyInCallersTransaction, ALostRowUndoesTheWholeApplyAndKeepsItPending) {
    struct Case {
        const char* what;
        bool deleteBeta;
    };
    for (const Case& c : {Case{"modify of a row gone", false}, Case{"delete of a row gone", true}}) {
        SCOPED_TRACE(c.what);
        // Each pass first puts back rows 1 and 2 and drops rows above 3 left by the previous pass,
        // then reopens so the cache starts empty.
        kavri::test::execSql("delete from item where id > 3; update item set nome = 'Alpha' where id = 1;"
                             "update item set nome = 'Beta' where id = 2");
        q.Close();
        q.Open();
        q.Edit();
        q.FieldByName("NOME").SetAsString("Alpha2");
        q.Post();
        q.Next();
        if (c.deleteBeta) {
            q.Delete();
        } else {
            q.Edit();
            q.FieldByName("NOME").SetAsString("Beta2");
            q.Post();
        }
        kavri::test::execSql("update item set id = 20 where id = 2");  // another user moves Beta away

        db_->StartTransaction();
        db_->ExecSQL("insert into item(id, nome) values (9, 'Caller')");
        // The write for row 2 finds no row, so the apply throws. The expected table shows the
        // write of row 1 undone as well, while the caller's row 9 reaches the commit.
        EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
        db_->Commit();  // the caller's own write goes through
        EXPECT_EQ(Stored(), "1:Alpha,3:Gamma,9:Caller,20:Beta");
        EXPECT_TRUE(q.UpdatesPending());

        // With Beta back at id 2, the same pending cache applies cleanly, and CommitUpdates after
        // the caller's commit clears it.
        kavri::test::execSql("update item set id = 2 where id = 20");
        db_->StartTransaction();
        q.ApplyUpdates();
        db_->Commit();
        q.CommitUpdates();
        EXPECT_EQ(Stored(), c.deleteBeta ? "1:Alpha2,3:Gamma,9:Caller" : "1:Alpha2,2:Beta2,3:Gamma,9:Caller");
        EXPECT_FALSE(q.UpdatesPending());
    }
}

TEST_F(ApplyInCallersTransaction, AWriteTouchingSeveralRowsFails) {
    // The modify statement now matches every id from the edited row up, three rows for row 1, so
    // the apply is refused and all three names stay as they were.
    upd.ModifySQL().SetText("update item set nome = :nome where id >= :OLD_id");
    q.Edit();
    q.FieldByName("NOME").SetAsString("Everyone");
    q.Post();
    db_->StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    db_->Commit();
    EXPECT_EQ(Stored(), "1:Alpha,2:Beta,3:Gamma");
}

}  // namespace
}  // namespace kavri::db::test
