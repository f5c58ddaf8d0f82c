#include "GridButtonEdit.h"

#include <QKeyEvent>
#include <QToolButton>

namespace kavri::ui {

bool IsButtonKey(const QKeyEvent* e) { return e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier; }

GridButtonEdit::GridButtonEdit(QWidget* parent) : QLineEdit(parent), button_(new QToolButton(this)) {
    button_->setText(QStringLiteral("..."));
    button_->setCursor(Qt::ArrowCursor);
    // The line edit keeps the focus, so the delegate does not take a click as leaving the cell.
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &GridButtonEdit::ButtonClick);
}

bool GridButtonEdit::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && IsButtonKey(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void GridButtonEdit::keyPressEvent(QKeyEvent* e) {
    if (!IsButtonKey(e)) return QLineEdit::keyPressEvent(e);
    e->accept();
    emit ButtonClick();
}

void GridButtonEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    const int w = qMin(height() + 2, width() / 2);
    button_->setGeometry(width() - w, 0, w, height());
    setTextMargins(0, 0, w, 0);
}

}  // namespace kavri::ui
