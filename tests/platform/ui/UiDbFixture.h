/*
 * Builds a fresh three-row ui_item table for each test and leaves a query open on it, with the
 * rows ordered by id. SetUp creates and attaches the named database before it opens the query that
 * names it. TearDown closes the query before it releases the database and the connection.
 */
#pragma once
// A database "Data_Base" on a connection of the suite database, a table of
// items, and a query over it that writes its changes through an update object.
#include <gtest/gtest.h>

#include <memory>

#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"

namespace kavri::ui::test {

class UiDbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 2's obs and most of row 3's columns are NULL, and row 2's valor of 0.01 is the
        // smallest two-decimal amount. The table is dropped first, so every test starts from these
        // same three rows.
        kavri::test::execSql(
            "DROP TABLE IF EXISTS ui_item;"
            "CREATE TABLE ui_item (id integer PRIMARY KEY, nome varchar(40), valor numeric(14,2), vencimento date,"
            " ativo varchar(1), obs text, tipo varchar(1), grupo integer);"
            "INSERT INTO ui_item VALUES"
            " (1, 'Alpha', 1234.50, '2024-01-31', 'S', 'primeira', 'A', 10),"
            " (2, 'Beta', 0.01, '2024-02-29', 'N', NULL, 'B', 20),"
            " (3, 'Gamma', 99.99, NULL, NULL, 'terceira', NULL, NULL)");
        host_ = kavri::test::connectSuite();
        db_ = std::make_unique<db::Database>("Data_Base");
        db_->Attach(host_.get());
        // Each column is set from its own parameter, and the row is found by :OLD_id. The id
        // column itself is never set.
        upd_.ModifySQL().SetText(
            "UPDATE ui_item SET nome = :nome, valor = :valor, vencimento = :vencimento, ativo = :ativo,"
            " obs = :obs, tipo = :tipo, grupo = :grupo WHERE id = :OLD_id");
        q_.SQL().SetText("SELECT * FROM ui_item\nORDER BY id");
        q_.SetUpdateObject(&upd_);
        q_.Open();
    }
    void TearDown() override {
        q_.Close();
        db_.reset();
        host_.reset();
    }

    // Reads through the suite's connection rather than q_, so a test can compare what the query
    // shows with what the server holds.
    static std::string Seen(const std::string& sql) { return kavri::test::queryValue(sql); }

    kavri::test::PgConnPtr host_;
    std::unique_ptr<db::Database> db_;
    db::UpdateSQL upd_;
    // Bound by name to the Database that SetUp creates, although q_ is built with the fixture,
    // before that Database exists.
    db::Query q_{"Data_Base"};
};

}  // namespace kavri::ui::test
