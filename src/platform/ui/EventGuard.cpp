#include "EventGuard.h"

#include <QCoreApplication>
#include <QPointer>

#include "Dialogs.h"

namespace kavri::ui {
namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler;
    return handler;
}

bool handling = false;
bool paintReportPending = false;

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

void reportAfterPaint(QObject* sender, std::exception_ptr error) {
    if (paintReportPending) return;
    paintReportPending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [from = QPointer<QObject>(sender), error] {
            // Still pending while the error window shows: the repaints under it fold into this report.
            try {
                std::rethrow_exception(error);
            } catch (const SilentAbort&) {
            } catch (const std::exception& e) {
                reportError(from.data(), e);
            } catch (...) {
                reportError(from.data(), std::runtime_error(kExcecaoDesconhecida));
            }
            paintReportPending = false;
        },
        Qt::QueuedConnection);
}

}  // namespace kavri::ui
