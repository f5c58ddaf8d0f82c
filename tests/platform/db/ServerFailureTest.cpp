// The injected server failures reach the data base layer as the server's
// own errors, hit only where asked, and leave nothing behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataBaseFixture.h"
#include "ServerFailure.h"
#include "db/DatabaseError.h"

namespace kavri::db::test {
namespace {

using kavri::test::FailingFunction;
using kavri::test::FailingInsert;
using ::testing::HasSubstr;

class ServerFailureTest : public kavri::test::DataBaseFixture {
protected:
    // The SQLSTATE and message a statement fails with ("" when it succeeds).
    std::string failure(const std::string& sql) {
        try {
            db_->ExecSQL(sql);
            return "";
        } catch (const DatabaseError& e) {
            // State and message are joined by a space, and the tests match that text as a
            // substring.
            return e.SqlState() + " " + e.Message();
        }
    }
};

TEST_F(ServerFailureTest, OnlyTheNthInsertFailsCountedAcrossStatementsAndTransactions) {
    {
        // Only the third insert into item from here on fails. Inserts 10 and 11 count as first and
        // second even though they come in separate statements, one of them inside a transaction.
        FailingInsert falha("item", 3, {"23514", "valor recusado"});
        EXPECT_EQ(failure("insert into item(id) values (10)"), "");
        db_->StartTransaction();
        EXPECT_EQ(failure("insert into item(id) values (11)"), "");
        EXPECT_THAT(failure("insert into item(id) values (12)"), HasSubstr("23514 valor recusado"));
        // The rollback discards 11 along with the failed 12. The two-row insert that follows comes
        // after the third insert, so it succeeds.
        db_->Rollback();
        EXPECT_EQ(failure("insert into item(id) values (13), (14)"), "");
    }
    // 11 was rolled back, so only 10, 13 and 14 remain.
    EXPECT_EQ(Seen("select string_agg(id::text, ',' order by id) from item where id >= 10"), "10,13,14");
    // Once the injector leaves scope, no trigger stays on item, and a three-row insert passes.
    EXPECT_EQ(Seen("select count(*) from pg_trigger where tgrelid = 'item'::regclass"), "0");
    EXPECT_EQ(failure("insert into item(id) values (15), (16), (17)"), "");
}

TEST_F(ServerFailureTest, AFailingFunctionRaisesUntilItsOriginalComesBack) {
    // The function's full definition, compared after the scope ends to show it came back
    // unchanged.
    const std::string definition = "select pg_get_functiondef('pkg_titulo_pagar.valor_aberto(numeric, timestamp)'::regprocedure)";
    const std::string before = Seen(definition);
    {
        FailingFunction falha("pkg_titulo_pagar.valor_aberto(numeric, timestamp)", {"P0001", "ORA-20001: falhou"});
        // The call passes one argument, so it resolves only while the replacement keeps the
        // two-argument signature.
        EXPECT_THAT(failure("select pkg_titulo_pagar.valor_aberto(1)"), HasSubstr("P0001 ORA-20001: falhou"))
            << "the default of the second argument stays";
    }
    EXPECT_EQ(Seen(definition), before);
    EXPECT_EQ(failure("select pkg_titulo_pagar.valor_aberto(1)"), "");
}

TEST_F(ServerFailureTest, AProcedureCanBeMadeToFailToo) {
    kavri::test::execSql("create or replace procedure grava_item(p_id numeric) language sql as $$ insert into item(id) values (p_id) $$");
    {
        // A procedure reached with call is made to fail the same way, and the failing call stores
        // nothing.
        FailingFunction falha("grava_item(numeric)", {"40001", "conflito"});
        EXPECT_THAT(failure("call grava_item(20)"), HasSubstr("40001 conflito"));
    }
    EXPECT_EQ(failure("call grava_item(21)"), "");
    // Only 21, from the call after the scope, is stored.
    EXPECT_EQ(Seen("select string_agg(id::text, ',') from item where id >= 20"), "21");
}

}  // namespace
}  // namespace kavri::db::test
