#pragma once
// Before a test measures a window: the events posted for it served (the
// layout requests of texts just filled among them, and those that serving
// them posts in turn) until none of the window's layouts has work left, so
// that what is measured is what the clerk sees however slowly a loaded
// machine serves the events. Nothing is waited for a fixed time.
#include <QCoreApplication>
#include <QLayout>
#include <QWidget>

namespace kavri::test {

inline void ServePostados(QWidget& janela) {
    // A layout laid out may ask its parent's for room again: one round per level of nesting, and a bound.
    for (int ronda = 0; ronda < 64; ++ronda) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::processEvents();
        bool refeito = false;
        for (QLayout* layout : janela.findChildren<QLayout*>()) refeito = layout->activate() || refeito;
        if (!refeito) return;
    }
}

}  // namespace kavri::test
