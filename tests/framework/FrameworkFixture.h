#pragma once
// A database "Data_Base" on a connection of the suite database, a table of
// items with a query over it, and the scripted dialogs.
#include <gtest/gtest.h>

#include <memory>

#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        execSql(
            "DROP TABLE IF EXISTS fw_item;"
            "CREATE TABLE fw_item (id integer PRIMARY KEY, nome varchar(40), valor numeric(14,2), vencimento date,"
            " registro timestamp(0));"
            "INSERT INTO fw_item VALUES"
            " (1, 'Carlos', 1234567.89, '2024-01-31', '2024-01-31 08:30:00'),"
            " (2, 'Ana', -0.5, '2024-02-29', NULL),"
            " (3, NULL, NULL, NULL, NULL)");
        host_ = connectSuite();
        db_ = std::make_unique<db::Database>("Data_Base");
        db_->Attach(host_.get());
        q_.SQL().SetText("SELECT * FROM fw_item");
    }
    void TearDown() override {
        q_.Close();
        db_.reset();
        host_.reset();
    }

    PgConnPtr host_;
    std::unique_ptr<db::Database> db_;
    db::Query q_{"Data_Base"};
    ui::ScriptedDialogs dialogs_;
    ui::DialogsScope scope_{dialogs_};
};

}  // namespace kavri::test
