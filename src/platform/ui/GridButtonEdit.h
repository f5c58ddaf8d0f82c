#pragma once
// The editor of a grid column with a button: a line edit with a "..." button
// at its right. The button and F3 emit ButtonClick; F3 wins over a window's
// shortcut on the same key while the editor has the focus.
#include <QLineEdit>

class QToolButton;

namespace kavri::ui {

class GridButtonEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GridButtonEdit(QWidget* parent = nullptr);

    QToolButton* Button() const { return button_; }

signals:
    void ButtonClick();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* button_;
};

// F3 without modifiers: the key that presses a cell's button.
bool IsButtonKey(const QKeyEvent* e);

}  // namespace kavri::ui
