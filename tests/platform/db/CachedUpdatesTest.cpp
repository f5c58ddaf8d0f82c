#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "DataBaseFixture.h"
#include "ServerFailure.h"
#include "db/DatabaseError.h"
#include "db/Savepoint.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

class CachedUpdatesTest : public kavri::test::DataBaseFixture {
protected:
    void SetUp() override {
        kavri::test::DataBaseFixture::SetUp();
        upd.ModifySQL().Add("update item set id = :id, nome = :nome, valor = :valor");
        upd.ModifySQL().Add("where id = :OLD_id");
        upd.InsertSQL().Add("insert into item(id, nome, valor) values (:ID, :NOME, :VALOR)");
        upd.DeleteSQL().Add("delete from item where id = :old_ID");
        q.Name = "Q_Item";
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&upd);
        q.SQL().Add("select id, nome, valor from item order by id");
        q.Open();
    }
    // Rows of the table as "id:nome:valor;..."
    static std::string Stored() {
        return Seen("select string_agg(id || ':' || coalesce(nome, '-') || ':' || coalesce(valor::text, '-'), ';'"
                    " order by id) from item");
    }
    void ChangeSome() {
        q.Edit();
        q.FieldByName("NOME").SetAsString("Alpha2");
        q.FieldByName("VALOR").SetAsMoney(Money::FromCents(1999));
        q.Post();
        q.Next();
        q.Delete();  // Beta
        q.Append();
        q.FieldByName("ID").SetAsInteger(4);
        q.FieldByName("NOME").SetAsString("Delta");
        q.Post();
    }

    // New items 4 .. last-1 in the cache.
    void AppendItems(int last) {
        for (int id = 4; id < last; ++id) {
            q.Append();
            q.FieldByName("ID").SetAsInteger(id);
            q.Post();
        }
    }
    // The apply fails on the lost connection and leaves libpq out of pipeline
    // mode: the next list reports the lost connection itself.
    void ExpectTheApplyFailsOutOfThePipeline() {
        EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
        EXPECT_EQ(PQpipelineStatus(host_.get()), PQ_PIPELINE_OFF);
        Query lista{"Data_Base"};
        lista.SQL().SetText("select id from item");
        try {
            lista.Open();
            ADD_FAILURE() << "a list on a lost connection opened";
        } catch (const DatabaseError& e) {
            EXPECT_THAT(e.Message(), ::testing::Not(::testing::HasSubstr("pipeline")));
        }
    }

    static constexpr const char* kOriginal = "1:Alpha:10.50;2:Beta:0.01;3:Gamma:123456789012.99";
    static constexpr const char* kChanged = "1:Alpha2:19.99;3:Gamma:123456789012.99;4:Delta:-";

    UpdateSQL upd{"Upd_Item"};
    Query q{"Data_Base"};
};

TEST_F(CachedUpdatesTest, EditsStayInMemoryUntilApplied) {
    ChangeSome();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Stored(), kOriginal);
    db_->StartTransaction();
    q.ApplyUpdates();
    db_->Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Stored(), kChanged);
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").OldValue(), Value(std::string("Alpha2")));
}

TEST_F(CachedUpdatesTest, ApplyingTwiceWritesOnce) {
    ChangeSome();
    db_->StartTransaction();
    q.ApplyUpdates();
    q.ApplyUpdates();  // a second insert of 4 would fail on the key
    db_->Commit();
    EXPECT_EQ(Stored(), kChanged);
    EXPECT_TRUE(q.UpdatesPending());
    q.CommitUpdates();
    EXPECT_NO_THROW(q.ApplyUpdates());
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresTheOriginalRows) {
    q.Last();
    ChangeSome();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    std::string rows;
    for (q.First(); !q.Eof(); q.Next())
        rows += q.FieldByName("ID").AsString() + ":" + q.FieldByName("NOME").AsString() + ";";
    EXPECT_EQ(rows, "1:Alpha;2:Beta;3:Gamma;");
    q.ApplyUpdates();
    EXPECT_EQ(Stored(), kOriginal);
}

TEST_F(CachedUpdatesTest, FailedApplyLeavesTheRowsPending) {
    ChangeSome();
    q.Append();
    q.FieldByName("ID").SetAsInteger(3);  // the key exists: the insert fails
    q.FieldByName("NOME").SetAsString("Duplicate");
    q.Post();
    db_->StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    db_->Rollback();
    EXPECT_EQ(Stored(), kOriginal);
    EXPECT_TRUE(q.UpdatesPending());

    q.Last();
    q.Edit();
    q.FieldByName("ID").SetAsInteger(5);
    q.Post();
    db_->StartTransaction();
    q.ApplyUpdates();
    db_->Commit();
    q.CommitUpdates();
    EXPECT_EQ(Stored(), std::string(kChanged) + ";5:Duplicate:-");
}

TEST_F(CachedUpdatesTest, ApplyOutsideATransactionIsAllOrNothing) {
    ChangeSome();
    q.Append();
    q.FieldByName("ID").SetAsInteger(1);
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Stored(), kOriginal);
}

TEST_F(CachedUpdatesTest, OldValuesFindTheRowWhenTheKeyChanges) {
    q.Edit();
    q.FieldByName("ID").SetAsInteger(70);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Seen("select nome from item where id = 70"), "Alpha");
    q.Edit();
    q.FieldByName("ID").SetAsInteger(71);
    q.Post();
    q.ApplyUpdates();
    EXPECT_EQ(Seen("select nome from item where id = 71"), "Alpha");
}

TEST_F(CachedUpdatesTest, EditAfterApplyWritesFromTheWrittenValues) {
    q.Edit();
    q.FieldByName("ID").SetAsInteger(80);
    q.Post();
    q.ApplyUpdates();
    q.Edit();
    q.FieldByName("ID").SetAsInteger(81);
    q.Post();
    q.ApplyUpdates();
    EXPECT_EQ(Seen("select string_agg(id::text, ',' order by id) from item"), "2,3,81");
}

TEST_F(CachedUpdatesTest, RowTouchedByNobodyFails) {
    kavri::test::execSql("delete from item where id = 1");
    q.Edit();
    q.FieldByName("NOME").SetAsString("Lost");
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, ParameterNamingNoFieldRaises) {
    upd.ModifySQL().SetText("update item set nome = :NAME where id = :OLD_ID");
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
}

TEST_F(CachedUpdatesTest, PendingRowsWithoutUpdateObjectRaise) {
    q.SetUpdateObject(nullptr);
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    q.CommitUpdates();  // closing the cache without writing is allowed
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Stored(), kOriginal);
}

TEST_F(CachedUpdatesTest, SwitchingOffWithPendingUpdatesRaises) {
    q.Delete();
    EXPECT_THROW(q.SetCachedUpdates(false), DatabaseError);
}

TEST_F(CachedUpdatesTest, WithoutCacheTheUpdateObjectWritesAtOnce) {
    q.CancelUpdates();
    q.SetCachedUpdates(false);
    q.Edit();
    q.FieldByName("NOME").SetAsString("Direct");
    q.Post();
    EXPECT_EQ(Seen("select nome from item where id = 1"), "Direct");
    q.Last();
    q.Delete();
    EXPECT_EQ(Seen("select count(*) from item where id = 3"), "0");
    q.Edit();
    q.FieldByName("ID").SetAsInteger(1);
    EXPECT_THROW(q.Post(), DatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Edit);
}

TEST_F(CachedUpdatesTest, EditorSaveProtocolAfterAFailure) {
    q.BeforePost = [](Query& ds) {
        if (ds.FieldByName("VALOR").AsMoney() < Money()) throw DatabaseError("Valor negativo");
    };
    q.Edit();
    q.FieldByName("VALOR").SetAsMoney(Money::FromCents(-5));
    auto save = [&] {
        if (!db_->InTransaction()) db_->StartTransaction();
        try {
            q.Post();
            q.ApplyUpdates();
            db_->Commit();
        } catch (...) {
            if (db_->InTransaction()) db_->Rollback();
            q.Edit();
            throw;
        }
        q.CommitUpdates();
    };
    EXPECT_THROW(save(), DatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(q.FieldByName("VALOR").AsMoney(), Money::FromCents(-5));
    q.FieldByName("VALOR").SetAsMoney(Money::FromCents(5));
    save();
    EXPECT_EQ(Seen("select valor from item where id = 1"), "0.05");
    EXPECT_FALSE(q.UpdatesPending());
}

// Rows written in a caller's transaction that then ends without a commit
// are pending again: the retry stores each of them once.
TEST_F(CachedUpdatesTest, AnApplyUndoneWithItsTransactionIsWrittenAgainOnTheRetry) {
    struct Case {
        const char* what;
        std::function<void()> applyAndUndo;
        const char* stored;  // after the retry
    };
    const Case cases[] = {
        {"the COMMIT fails",
         [&] {
             kavri::test::FailingCommit falha("item");
             db_->StartTransaction();
             q.ApplyUpdates();
             EXPECT_THROW(db_->Commit(), DatabaseError);
         },
         kChanged},
        {"the caller rolls back",
         [&] {
             db_->StartTransaction();
             q.ApplyUpdates();
             db_->Rollback();
         },
         kChanged},
        {"the apply's savepoint is rolled back and the transaction commits",
         [&] {
             db_->StartTransaction();
             {
                 Savepoint sp(*db_);
                 q.ApplyUpdates();
                 sp.Rollback();
             }
             db_->Commit();
         },
         kChanged},
        {"a row changed and applied again before the rollback",
         [&] {
             db_->StartTransaction();
             q.ApplyUpdates();
             q.Edit();
             q.FieldByName("ID").SetAsInteger(5);
             q.Post();
             q.ApplyUpdates();
             db_->Rollback();
         },
         "1:Alpha2:19.99;3:Gamma:123456789012.99;5:Delta:-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kavri::test::execSql("delete from item where id > 3; update item set nome = 'Alpha', valor = 10.50 where id = 1;"
                             "insert into item(id, nome, valor) values (2, 'Beta', 0.01) on conflict do nothing");
        q.Close();
        q.Open();
        ChangeSome();
        c.applyAndUndo();
        ASSERT_FALSE(db_->InTransaction());
        EXPECT_EQ(Stored(), kOriginal);
        EXPECT_TRUE(q.UpdatesPending());

        q.ApplyUpdates();
        q.CommitUpdates();
        EXPECT_EQ(Stored(), c.stored);
    }
}

// A connection lost in the middle of an apply's pipeline, rows still going
// out, leaves libpq out of pipeline mode: the next statement reports the lost
// connection itself.
TEST_F(CachedUpdatesTest, AConnectionLostMidApplyLeavesThePipeline) {
    kavri::test::execSql(
        // As its owner: the library's role may not end the host's login's backend.
        "CREATE OR REPLACE FUNCTION corta_conexao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
        " BEGIN IF NEW.id = 5 THEN"
        " PERFORM pg_sleep(0.2); PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER corta_conexao BEFORE INSERT ON item FOR EACH ROW EXECUTE FUNCTION corta_conexao()");
    AppendItems(3000);
    db_->StartTransaction();
    ExpectTheApplyFailsOutOfThePipeline();
    EXPECT_EQ(Seen("select count(*) from item"), "3");
}

// A connection lost while idle in a transaction is found out only when the
// apply's first rows cannot be sent: the pipeline is left all the same.
TEST_F(CachedUpdatesTest, AConnectionLostBeforeTheApplyLeavesThePipeline) {
    AppendItems(100);
    db_->StartTransaction();
    kavri::test::execSql("SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(host_.get())) + ")");
    ExpectTheApplyFailsOutOfThePipeline();
}

}  // namespace
}  // namespace kavri::db::test
