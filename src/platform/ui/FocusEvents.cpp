#include "FocusEvents.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>
#include <vector>

#include "EventGuard.h"

namespace kavri::ui {

// Follows the application's focus and runs the enter and exit events of the
// controls it changed: first every exit, then every enter. A handler that
// moves the focus itself is settled by another round.
class FocusTracker : public QObject {
public:
    // One per application, made with its first control.
    static FocusTracker& instance() {
        if (!tracker()) tracker() = new FocusTracker;
        return *tracker();
    }
    static FocusTracker* existing() { return tracker(); }

    void add(FocusEvents* e) { controls_.push_back(e); }
    void remove(FocusEvents* e) { controls_.erase(std::remove(controls_.begin(), controls_.end(), e), controls_.end()); }
    Qt::FocusReason reason() const { return reason_; }

protected:
    // A control takes the focus before the application reports the change: its reason is the change's.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) reason_ = static_cast<QFocusEvent*>(event)->reason();
        return false;
    }

private:
    FocusTracker() : QObject(qApp) {
        connect(qApp, &QApplication::focusChanged, this, [this] { settle(); });
        qApp->installEventFilter(this);
    }

    bool alive(const FocusEvents* e) const { return std::find(controls_.begin(), controls_.end(), e) != controls_.end(); }

    // The control's window has its focus in the control: that child, else nullptr.
    static QWidget* focusIn(const FocusEvents* e) {
        QWidget* focused = e->control_->window()->focusWidget();
        return focused && (focused == e->control_ || e->control_->isAncestorOf(focused)) ? focused : nullptr;
    }

    void settle() {
        if (settling_) {
            again_ = true;
            return;
        }
        settling_ = true;
        do {
            again_ = false;
            const std::vector<FocusEvents*> controls = controls_;
            bool refused = false;
            for (FocusEvents* e : controls) {
                if (!alive(e) || !e->inside_) continue;
                if (QWidget* focused = focusIn(e)) {
                    e->focused_ = focused;
                    continue;
                }
                e->inside_ = false;
                QWidget* destino = e->control_->window()->focusWidget();
                // A refusing handler that placed the focus itself keeps it where it put it.
                if (!exit(e) && alive(e) && e->control_->window()->focusWidget() == destino)
                    refused = putBack(e) || refused;
            }
            if (refused) continue;
            for (FocusEvents* e : controls) {
                if (!alive(e) || e->inside_) continue;
                QWidget* focused = focusIn(e);
                if (!focused) continue;
                e->inside_ = true;
                e->focused_ = focused;
                if (auto handler = e->OnEnter) guarded(e->control_, handler);
            }
        } while (again_);
        settling_ = false;
    }

    // False when the exit step or the handler raised.
    static bool exit(FocusEvents* e) {
        bool done = false;
        guarded(e->control_, [&] {
            if (e->exitStep_) e->exitStep_();
            if (auto handler = e->OnExit) handler();
            done = true;
        });
        return done;
    }

    // The focus back where it was in the control, when it can take it.
    static bool putBack(FocusEvents* e) {
        QWidget* target = e->focused_ ? e->focused_.data() : e->control_;
        if (!target->isVisible() || !target->isEnabled()) return false;
        target->setFocus(Qt::OtherFocusReason);
        e->inside_ = focusIn(e) != nullptr;
        return e->inside_;
    }

    // The tracker's code leaves with the library: an unload that finds the
    // application still running deletes it, so the application never
    // destroys an object whose code is gone.
    struct Holder {
        QPointer<FocusTracker> tracker;
        ~Holder() { delete tracker.data(); }
    };
    static QPointer<FocusTracker>& tracker() {
        static Holder h;
        return h.tracker;
    }

    std::vector<FocusEvents*> controls_;
    bool settling_ = false;
    bool again_ = false;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

Qt::FocusReason FocusChangeReason() {
    const FocusTracker* t = FocusTracker::existing();
    return t ? t->reason() : Qt::OtherFocusReason;
}

FocusEvents::FocusEvents(QWidget* control) : control_(control) { FocusTracker::instance().add(this); }

FocusEvents::~FocusEvents() {
    if (FocusTracker* t = FocusTracker::existing()) t->remove(this);
}

}  // namespace kavri::ui
