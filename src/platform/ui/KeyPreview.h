#pragma once
// A window that previews every key: key presses meant for any control of the
// window reach the handler first; a handler returning true swallows the key.
// The handler runs inside the event guard; a key whose handler raised is
// swallowed. Esc while a popup is open over one of the window's controls (a
// drop-down list, a calendar, a completer) closes that popup and nothing
// else: the window's handler and its shortcuts never see that key.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace kavri::ui {

class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent* event)>;
    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
};

// Moves the focus to the control after the window's focused one in tab order
// (the first after the last), skipping hidden, disabled and untabbable ones.
void FocusNextControl(QWidget* window);

}  // namespace kavri::ui
