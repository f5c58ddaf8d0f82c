#pragma once
// What a window suite runs on: the host's connection to the suite database
// with the host rows of HostRows::writeBase, the database "Data_Base"
// attached to it as DBSync leaves the library's, the scripted dialogs
// answering every ask, and the shared search dialogs that LibInit creates
// (F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobal5Report), new for each test and gone after it. Each test
// runs in a process and database of its own (see TestDb.h), so the base
// rows go into empty tables.
//
//   class Feriados : public HostFixture {};
//   TEST_F(Feriados, ...) {
//       rows().rights({.noDelete = true});
//       hostExec("INSERT INTO kavri_fin.feriado VALUES (1, '2025-12-25', 'Natal')");
//       TF_Feriado janela;
//       ...
//       EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.feriado"), "1");
//   }
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HostRows.h"
#include "TestDb.h"
#include "db/Database.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // SQL on the host's connection, the one the library works on (its open transaction included).
    void hostExec(const std::string& sql);
    std::string hostValue(const std::string& sql);
    // Read on a connection of its own: only what was committed.
    static std::string committedValue(const std::string& sql);
    HostRows rows() { return HostRows(host_.get()); }

    PgConnPtr host_;
    std::unique_ptr<db::Database> db_;
    ui::ScriptedDialogs dialogs_;
    ui::DialogsScope scope_{dialogs_};
};

}  // namespace kavri::test
