#include "Dialogs.h"

#include "QtDialogs.h"

namespace kavri::ui {
namespace {
Dialogs* installed = nullptr;
}

Dialogs& dialogs() {
    static QtDialogs real;
    return installed ? *installed : real;
}

DialogsScope::DialogsScope(Dialogs& service) : previous_(installed) { installed = &service; }
DialogsScope::~DialogsScope() { installed = previous_; }

}  // namespace kavri::ui
