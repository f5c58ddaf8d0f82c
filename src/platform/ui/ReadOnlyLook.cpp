/*
 * Follows an edit's read-only state with an event filter it owns, repainting the Base colour of
 * its palette on each ReadOnlyChange.
 */
#include "ReadOnlyLook.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kavri::ui {
namespace {

bool isReadOnly(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->isReadOnly();
    return false;
}

void paint(QWidget* w) {
    QPalette p = w->palette();
    // Going editable takes the application's base colour for this widget, not any colour the edit
    // had before.
    p.setColor(QPalette::Base, isReadOnly(w) ? ReadOnlyColour : QApplication::palette(w).color(QPalette::Base));
    w->setPalette(p);
}

class ReadOnlyLook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange) paint(static_cast<QWidget*>(watched));
        // Never consumes the event, so the edit still handles its own change.
        return false;
    }
};

}  // namespace

void FollowReadOnlyLook(QWidget* edit) {
    edit->installEventFilter(new ReadOnlyLook(edit));
    // The filter only hears later changes, so an edit that is already read-only is painted now.
    if (isReadOnly(edit)) paint(edit);
}

}  // namespace kavri::ui
