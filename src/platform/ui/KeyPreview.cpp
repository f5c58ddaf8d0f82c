#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>

#include "EventGuard.h"

namespace kavri::ui {

KeyPreview::KeyPreview(QWidget* window, Handler handler) : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != window_) return false;
    QWidget* focused = window_->focusWidget();
    // Only the first delivery: a key the control ignores travels on to its parents.
    if (focused ? w != focused : w != window_) return false;
    // A handler that raised has not dealt with the key: the control must not get it either.
    bool swallowed = true;
    guarded(window_, [&] { swallowed = handler_(static_cast<QKeyEvent*>(event)); });
    return swallowed;
}

void FocusNextControl(QWidget* window) {
    QWidget* start = window->focusWidget() ? window->focusWidget() : window;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w->window() != window || w == window) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace kavri::ui
