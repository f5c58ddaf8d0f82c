#pragma once
// The data base set-up with the scripted dialogs answering every ask.
#include "DataBaseFixture.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {

class WindowFixture : public DataBaseFixture {
protected:
    ui::ScriptedDialogs dialogs_;
    ui::DialogsScope scope_{dialogs_};
};

}  // namespace kavri::test
