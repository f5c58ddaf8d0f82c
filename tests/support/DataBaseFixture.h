#pragma once
// The host's set-up as a window sees it: a database "Data_Base" attached to
// the host's connection of the suite database (the library's role set), a table of items keyed by
// numeric(12) like the host's own tables, a query over it and an update
// object writing it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"

namespace kavri::test {

class DataBaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        execSql(
            "DROP TABLE IF EXISTS item;"
            "CREATE TABLE item (id numeric(12) PRIMARY KEY, nome varchar(40), valor numeric(14,2), vencimento date,"
            " registro timestamp, ativo varchar(1), obs text, tipo varchar(1), grupo integer, foto bytea,"
            " marcado boolean, taxa double precision);"
            "INSERT INTO item VALUES"
            " (1, 'Alpha', 10.50, '2024-01-31', '2024-01-31 08:30:00', 'S', 'primeira', 'A', 10, NULL, true, 0.5),"
            " (2, 'Beta', 0.01, '2024-02-29', NULL, 'N', NULL, 'B', 20, NULL, false, NULL),"
            " (3, 'Gamma', 123456789012.99, NULL, NULL, NULL, 'terceira', NULL, NULL, NULL, NULL, NULL)");
        host_ = connectAsHost();
        db_ = std::make_unique<db::Database>("Data_Base");
        db_->Attach(host_.get());
        q_.SQL().SetText("SELECT * FROM item");
        upd_.ModifySQL().SetText(
            "UPDATE item SET nome = :nome, valor = :valor, vencimento = :vencimento, registro = :registro,"
            " ativo = :ativo, obs = :obs, tipo = :tipo, grupo = :grupo, foto = :foto, marcado = :marcado,"
            " taxa = :taxa WHERE id = :OLD_id");
        upd_.InsertSQL().SetText(
            "INSERT INTO item VALUES (:id, :nome, :valor, :vencimento, :registro, :ativo, :obs, :tipo, :grupo,"
            " :foto, :marcado, :taxa)");
        upd_.DeleteSQL().SetText("DELETE FROM item WHERE id = :OLD_id");
    }
    void TearDown() override {
        q_.Close();
        db_.reset();
        host_.reset();
    }

    // Opens the items in key order, writing through the update object.
    void OpenItems() {
        q_.SQL().SetText("SELECT * FROM item\nORDER BY id");
        q_.SetUpdateObject(&upd_);
        q_.Open();
    }

    // Reads through a connection of its own: what others see.
    static std::string Seen(const std::string& sql) { return queryValue(sql); }

    PgConnPtr host_;
    std::unique_ptr<db::Database> db_;
    db::UpdateSQL upd_;
    db::Query q_{"Data_Base"};
};

}  // namespace kavri::test
