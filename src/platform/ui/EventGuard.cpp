#include "EventGuard.h"

#include "Dialogs.h"

namespace kavri::ui {
namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler;
    return handler;
}

bool handling = false;

void showPlain(const std::exception& error) {
    dialogs().message(MessageKind::Error, QString::fromUtf8(error.what()));
}

}  // namespace

void Abort() { throw SilentAbort(); }

void setErrorHandler(ErrorHandler handler) { installedHandler() = std::move(handler); }

void reportError(QObject* sender, const std::exception& error) {
    if (handling || !installedHandler()) {
        showPlain(error);
        return;
    }
    handling = true;
    try {
        installedHandler()(sender, error);
    } catch (...) {
        handling = false;
        showPlain(error);
        return;
    }
    handling = false;
}

}  // namespace kavri::ui
