#pragma once
// A database "Data_Base" attached to a connection of the suite database, and
// a table of items that every test starts from.
#include <gtest/gtest.h>

#include <memory>

#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"

namespace kavri::db::test {

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kavri::test::execSql(
            "DROP TABLE IF EXISTS db_item;"
            "CREATE TABLE db_item (id integer PRIMARY KEY, name varchar(40), price numeric(14,2),"
            " due date, stamp timestamp, note text, picture bytea, active boolean, ratio double precision);"
            "INSERT INTO db_item VALUES"
            " (1, 'Alpha', 10.50, '2024-01-31', '2024-01-31 08:30:00', 'first', NULL, true, 0.5),"
            " (2, 'Beta', 0.01, '2024-02-29', NULL, NULL, NULL, false, NULL),"
            " (3, 'Gamma', 123456789012.99, NULL, NULL, 'third', NULL, NULL, NULL)");
        host_ = kavri::test::connectSuite();
        db_ = std::make_unique<Database>("Data_Base");
        db_->Attach(host_.get());
    }
    void TearDown() override {
        db_.reset();
        host_.reset();
    }

    // Reads through a connection of its own: what others see.
    static std::string Seen(const std::string& sql) { return kavri::test::queryValue(sql); }

    kavri::test::PgConnPtr host_;
    std::unique_ptr<Database> db_;
};

}  // namespace kavri::db::test
