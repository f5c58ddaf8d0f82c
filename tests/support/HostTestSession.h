#pragma once
// The host's side of a test: its connection to the suite database, the rows
// it writes there, and the scripted dialogs answering every ask. The local
// clock a test set is the real one again after it.
#include <gtest/gtest.h>

#include <string>

#include "HostRows.h"
#include "TestDb.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {

class HostTestSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // SQL on the host's connection, the one the library works on (its open transaction included).
    void hostExec(const std::string& sql);
    std::string hostValue(const std::string& sql);
    // Read on a connection of its own: only what was committed.
    static std::string committedValue(const std::string& sql);
    HostRows rows() { return HostRows(host_.get()); }
    // The demo data set (standin/demo/demo.sql) in place of the base rows, as the demo's set-up loads it.
    void loadDemo();

    PgConnPtr host_;
    ui::ScriptedDialogs dialogs_;
    ui::DialogsScope scope_{dialogs_};
};

}  // namespace kavri::test
