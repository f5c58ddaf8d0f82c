#pragma once
// Runs a modal window for real (exec) without blocking the test: the drive
// step runs from a queued call inside the window's own event loop, once the
// window is shown and active, also for its widgets; a window the step leaves
// open is then hidden, which ends exec. A drive step takes as long as its
// events take to be served; but a window left waiting (a nested modal window
// or loop nobody drives, holding up the step) is hidden after a while and the
// test fails, so no test hangs.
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
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace kavri::test {

struct ModalRun {
    int result = QDialog::Rejected;  // what exec returned
    bool leftOpen = false;           // the drive step left the window shown
};

// The event-loop levels that drive steps drive now, the innermost last: the loop each window runs in, from just
// before it is entered, so a watchdog that fires there before the window's queued step has begun finds it driven.
inline std::vector<int>& NiveisGuiados() {
    static thread_local std::vector<int> niveis;
    return niveis;
}

// `espera`: how long a window may be left waiting before it is hidden, in milliseconds.
inline ModalRun RunModal(QDialog& window, const std::function<void()>& drive, int espera = 10000) {
    ModalRun run;
    const QPointer<QDialog> shown(&window);
    QTimer::singleShot(0, &window, [&run, &drive, shown] {
        if (!QTest::qWaitForWindowActive(shown)) ADD_FAILURE() << "the modal window never became active";
        // Shown again, a window the offscreen platform still holds as its focus window is never made active for its
        // widgets: no focus, so no key reaches them and no exit step runs. A window manager activates it.
        if (shown && !shown->isActiveWindow()) QApplication::setActiveWindow(shown);
        drive();
        if (shown && shown->isVisible()) {
            run.leftOpen = true;
            shown->hide();
        }
    });
    // A step at work, however slowly a loaded machine serves its events, keeps its window; so does a window whose
    // step is still queued behind a timer that fell due while the machine was busy. A loop entered that no step
    // drives is what leaves a window waiting.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&watchdog] {
        const std::vector<int>& niveis = NiveisGuiados();
        if (std::find(niveis.begin(), niveis.end(), QThread::currentThread()->loopLevel()) != niveis.end()) return;
        watchdog.stop();
        ADD_FAILURE() << "a modal window was left waiting";
        for (int depth = 0; depth < 16; ++depth)
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
    });
    watchdog.start(espera);
    NiveisGuiados().push_back(QThread::currentThread()->loopLevel() + 1);
    const auto fim = qScopeGuard([] { NiveisGuiados().pop_back(); });
    run.result = window.exec();
    return run;
}

}  // namespace kavri::test
