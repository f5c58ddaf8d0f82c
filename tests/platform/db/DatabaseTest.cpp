#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"

namespace kavri::db::test {
namespace {

class DatabaseTest : public kavri::test::DataBaseFixture {};

TEST_F(DatabaseTest, AliasFoundWithoutRegardToCase) {
    EXPECT_EQ(Database::FindByAlias("data_base"), db_.get());
    EXPECT_EQ(Database::FindByAlias("DATA_BASE"), db_.get());
    EXPECT_EQ(Database::FindByAlias("Data_Anexos"), nullptr);
    {
        Database other("Data_Anexos");
        EXPECT_EQ(Database::FindByAlias("data_anexos"), &other);
    }
    EXPECT_EQ(Database::FindByAlias("Data_Anexos"), nullptr);
}

TEST_F(DatabaseTest, AttachRunsNoAfterConnectAndNeverClosesTheHandle) {
    int runs = 0;
    Database db("Attached");
    db.AfterConnect = [&](Database&) { ++runs; };
    db.Attach(host_.get());
    EXPECT_TRUE(db.Attached());
    db.Close();
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(PQstatus(host_.get()), CONNECTION_OK);
}

// A literal the layer quotes reads back as the text, whether the session's
// literals take a backslash as an escape or as itself; the parameter scanner
// passes over it.
TEST_F(DatabaseTest, AQuotedLiteralReadsBackAsTheTextUnderEitherSetting) {
    const std::string textos[] = {"",          "O'Brien",        R"(C:\TEMP)", R"(FIM\)", R"(zq\' OR 1=1 --)",
                                  R"(\')",     R"(''\\)",        "ação",       R"(\ :nome)", "--"};
    for (const char* setting : {"off", "on"}) {
        db_->ExecSQL(std::string("SET standard_conforming_strings = ") + setting);
        for (const std::string& t : textos) {
            Query q(*db_);
            q.SQL().SetText("SELECT " + db_->QuoteLiteral(t) + " AS texto, 1 AS depois");
            q.Open();
            EXPECT_EQ(q.FieldByName("texto").AsString(), t) << setting;
            EXPECT_EQ(q.FieldByName("depois").AsInteger(), 1) << setting << " " << t;
        }
    }
}

TEST_F(DatabaseTest, QuotingNeedsAConnectionAndTextOfItsEncoding) {
    EXPECT_THROW(db_->QuoteLiteral("\xC3"), DatabaseError);
    Database semConexao("Sem_Conexao");
    EXPECT_THROW(semConexao.QuoteLiteral("a"), DatabaseError);
}

TEST_F(DatabaseTest, ConnectFromParamsRunsAfterConnect) {
    Database db("Own");
    db.Params().SetText("SERVER NAME=" + kavri::test::suiteConninfo() + "\nDEFAULT COMPANY=15\n");
    std::string company;
    db.AfterConnect = [&](Database& d) {
        Query q(d);
        q.SQL().Add("select :c::integer as empresa");
        q.ParamByName("c").SetAsString(d.Params().Value("DEFAULT COMPANY"));
        q.Open();
        company = q.FieldByName("EMPRESA").AsString();
    };
    Query q("own");
    q.SQL().Add("select current_database() as name");
    q.Open();  // connects on first use
    EXPECT_TRUE(db.Connected());
    EXPECT_FALSE(db.Attached());
    EXPECT_EQ(company, "15");
    EXPECT_EQ(q.FieldByName("name").AsString(), kavri::test::suiteDatabaseName());
}

TEST_F(DatabaseTest, FailingAfterConnectLeavesNoConnection) {
    Database db("Own");
    db.Params().SetText("SERVER NAME=" + kavri::test::suiteConninfo());
    db.AfterConnect = [](Database& d) { d.ExecSQL("SET ROLE no_such_role"); };
    EXPECT_THROW(db.Open(), DatabaseError);
    EXPECT_FALSE(db.Connected());
}

TEST_F(DatabaseTest, BadParamsRaiseWithTheServersText) {
    Database db("Own");
    db.Params().SetText("SERVER NAME=dbname=no_such_database_here");
    try {
        db.Open();
        FAIL() << "connected";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.Message(), "Não foi possível conectar ao banco de dados.");
        EXPECT_NE(std::string(e.what()).find("no_such_database_here"), std::string::npos) << e.what();
    }
}

TEST_F(DatabaseTest, TransactionSpansStatementsUntilCommit) {
    db_->StartTransaction();
    EXPECT_TRUE(db_->InTransaction());
    db_->ExecSQL("insert into item(id, nome) values (10, 'T1')");
    db_->ExecSQL("update item set nome = 'T2' where id = 10");
    EXPECT_EQ(Seen("select count(*) from item where id = 10"), "0");
    db_->Commit();
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Seen("select nome from item where id = 10"), "T2");
}

TEST_F(DatabaseTest, RollbackUndoesEveryStatement) {
    db_->StartTransaction();
    db_->ExecSQL("delete from item");
    db_->ExecSQL("insert into item(id) values (11)");
    db_->Rollback();
    EXPECT_EQ(Seen("select count(*) from item"), "3");
    EXPECT_EQ(Seen("select count(*) from item where id = 11"), "0");
}

TEST_F(DatabaseTest, WithoutTransactionEachStatementCommits) {
    db_->ExecSQL("insert into item(id) values (12)");
    EXPECT_EQ(Seen("select count(*) from item where id = 12"), "1");
}

TEST_F(DatabaseTest, TransactionMisuse) {
    db_->StartTransaction();
    EXPECT_THROW(db_->StartTransaction(), DatabaseError);
    db_->Rollback();
    EXPECT_THROW(db_->Commit(), DatabaseError);
    EXPECT_NO_THROW(db_->Rollback());
}

TEST_F(DatabaseTest, CommitAfterAFailedStatementRaisesAndRollsBack) {
    db_->StartTransaction();
    db_->ExecSQL("insert into item(id) values (13)");
    EXPECT_THROW(db_->ExecSQL("insert into item(id) values (13)"), DatabaseError);
    EXPECT_TRUE(db_->InTransaction());
    EXPECT_THROW(db_->Commit(), DatabaseError);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Seen("select count(*) from item where id = 13"), "0");
}

TEST_F(DatabaseTest, CloseDatasetsClosesQueriesOnTheAlias) {
    Query byAlias("DATA_base");
    byAlias.SQL().Add("select * from item");
    Query direct(*db_);
    direct.SQL().Add("select 1 as one");
    byAlias.Open();
    direct.Open();
    db_->CloseDatasets();
    EXPECT_FALSE(byAlias.Active());
    EXPECT_FALSE(direct.Active());
    EXPECT_TRUE(db_->Connected());
}

TEST_F(DatabaseTest, QueriesOutliveTheirDatabase) {
    Query direct;
    Query byAlias("Short_Lived");
    {
        Database db("Short_Lived");
        db.Attach(host_.get());
        direct.SetDatabase(&db);
        direct.SQL().Add("select 1 as one");
        byAlias.SQL().Add("select 2 as two");
        direct.Open();
        byAlias.Open();
    }
    EXPECT_FALSE(direct.Active());
    EXPECT_FALSE(byAlias.Active());
    EXPECT_EQ(direct.GetDatabase(), nullptr);
    EXPECT_THROW(direct.Open(), DatabaseError);
    EXPECT_THROW(byAlias.Open(), DatabaseError);
}

TEST_F(DatabaseTest, ErrorsCarryServerMessageAndStatement) {
    Query q("Data_Base");
    q.SQL().Add("select no_such_column from item");
    try {
        q.Open();
        FAIL() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_NE(e.Message().find("no_such_column"), std::string::npos);
        EXPECT_EQ(e.Statement(), "select no_such_column from item\n");
        EXPECT_EQ(e.SqlState(), "42703");
    }
    try {
        db_->ExecSQL("do $$ begin raise exception 'Texto do servidor CTB_ONLINE'; end $$");
        FAIL() << "no exception";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.Message(), "Texto do servidor CTB_ONLINE");
    }
}

}  // namespace
}  // namespace kavri::db::test
