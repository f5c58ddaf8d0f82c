#pragma once
// A control's enter and exit events, bound the way the windows bind them:
//   DBEdit20->OnExit = [this] { DBEdit20Exit(); };
// OnEnter runs when the window's focus moves into the control (or into a
// child of it, such as a radio group's buttons); OnExit once when it moves
// on to another control of the same window or off every control. Going to
// another window, a message box or a menu runs neither: the window keeps its
// focused control. Both run inside the event guard; an empty handler is
// detached, and assigning it again re-attaches it.
//
// An exit that fails (the control's own exit step or OnExit raising, a
// silent abort included) puts the focus back in the control, without a new
// OnEnter: a caller that takes the focus away to run the exit (a save does)
// finds the focus still there when the exit refused.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kavri::ui {

// Why the focus moved in the change whose handlers run now: a handler that
// moves the focus on can leave a clerk going back with Shift+Tab
// (Qt::BacktabFocusReason) where he is going.
Qt::FocusReason FocusChangeReason();

class FocusEvents {
public:
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

protected:
    explicit FocusEvents(QWidget* control);
    ~FocusEvents();
    // The control's own last step when the focus leaves it, before OnExit (a
    // typed text written into its field); raising skips OnExit.
    void SetExitStep(std::function<void()> step) { exitStep_ = std::move(step); }

private:
    friend class FocusTracker;
    QWidget* control_;
    std::function<void()> exitStep_;
    bool inside_ = false;
    QPointer<QWidget> focused_;  // the control or its child that had the focus
};

}  // namespace kavri::ui
