#pragma once
// Runs a modal window for real (exec) without blocking the test: the drive
// step runs from a queued call inside the window's own event loop, once the
// window is shown and active; a window the step leaves open is then hidden,
// which ends exec. A window still modal long after (a nested modal window
// nobody drives) is hidden as well and the test fails, so no test hangs.
//
//   const ModalRun run = RunModal(janela, [&] { janela.B_Sair->click(); });
//   EXPECT_FALSE(run.leftOpen);
//
// For windows the code under test shows through the dialogs service:
//   dialogs_.onModal = [&](QDialog& w) { return RunModal(w, [&] { ... }).result; };
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace kavri::test {

struct ModalRun {
    int result = QDialog::Rejected;  // what exec returned
    bool leftOpen = false;           // the drive step left the window shown
};

inline ModalRun RunModal(QDialog& window, const std::function<void()>& drive) {
    ModalRun run;
    const QPointer<QDialog> shown(&window);
    QTimer::singleShot(0, &window, [&run, &drive, shown] {
        if (!QTest::qWaitForWindowActive(shown)) ADD_FAILURE() << "the modal window never became active";
        drive();
        if (shown && shown->isVisible()) {
            run.leftOpen = true;
            shown->hide();
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a modal window was left waiting";
        for (int depth = 0; depth < 16; ++depth)
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
    });
    watchdog.start(10000);
    run.result = window.exec();
    return run;
}

}  // namespace kavri::test
