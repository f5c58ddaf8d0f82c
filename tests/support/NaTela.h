#pragma once
// What a clerk can reach of a window on the screen: a control shown whole,
// inside every widget above it (a scroll area's view included) and inside
// the screen's available area, once the scroll areas above it have scrolled
// to it as the clerk would scroll.
#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include "ui/CabeNaTela.h"

namespace kavri::test {

// The part of `w` its ancestors leave shown, in its window's coordinates.
inline QRect ParteMostrada(const QWidget& w) {
    QRect r = w.rect();
    for (const QWidget* c = &w; !c->isWindow(); c = c->parentWidget())
        r = r.translated(c->pos()) & c->parentWidget()->rect();
    return r;
}

// The window's frame lies in its screen's available area.
inline bool JanelaNaTela(const QWidget& janela) {
    return janela.screen() && janela.screen()->availableGeometry().contains(janela.frameGeometry());
}

// `w` is shown whole, within its window and the screen.
inline bool Inteiro(const QWidget& w) {
    if (!w.isVisible() || ParteMostrada(w).size() != w.size()) return false;
    const QWidget& janela = *w.window();
    const QRect naTela(janela.mapToGlobal(ParteMostrada(w).topLeft()), w.size());
    return janela.screen() && janela.screen()->availableGeometry().contains(naTela);
}

// A click on the screen at the centre of `w` lands on it or on a part of it, not on a widget over it.
inline bool SobOClique(const QWidget& w) {
    const QWidget* alvo = QApplication::widgetAt(w.mapToGlobal(w.rect().center()));
    return alvo && (alvo == &w || w.isAncestorOf(alvo));
}

// Scrolls each scroll area above `w` to it, then says whether it is shown whole.
inline bool AoAlcance(QWidget& w) {
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget()->isAncestorOf(&w))
            ui::MostraInteiro(*area, w);
    return Inteiro(w);
}

}  // namespace kavri::test
