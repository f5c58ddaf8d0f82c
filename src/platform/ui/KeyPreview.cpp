#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>

#include "EventGuard.h"

namespace kavri::ui {

KeyPreview::KeyPreview(QWidget* window, Handler handler) : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

namespace {

// The popup open over one of the window's controls (a list, a calendar, a
// completer); nullptr when none is. A completer's popup has no parent: it
// stands for the control it completes.
QWidget* popupOver(const QWidget* window) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return nullptr;
    const QWidget* owner = popup->parentWidget() ? popup->parentWidget() : popup->focusProxy();
    return owner && owner->window() == window ? popup : nullptr;
}

}  // namespace

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || !watched->isWidgetType()) return false;
    // Esc with a popup open closes that popup alone: neither the window's Esc
    // shortcut nor its key rules nor the dialog's own Esc see the key.
    if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        if (QWidget* popup = popupOver(window_)) {
            if (event->type() == QEvent::KeyPress) popup->close();
            event->accept();
            return true;
        }
    if (event->type() != QEvent::KeyPress) return false;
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
