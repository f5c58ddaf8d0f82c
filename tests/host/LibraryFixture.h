#pragma once
// The library loaded in-process over the suite database: LibInit, the host's
// hand-over rows on the host connection, DBSync, and LibExit at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDb.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the host connection (the one handed to the library).
    void hostExec(const std::string& sql);
    std::string hostValue(const std::string& sql);
    void writeHandOver(const std::vector<std::tuple<std::string, std::string, int>>& rows);

    PgConnPtr host_;
    ui::ScriptedDialogs dialogs_;
    std::unique_ptr<ui::DialogsScope> dialogsScope_;
};

}  // namespace kavri::test
