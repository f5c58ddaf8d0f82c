#include "DBComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), FocusEvents(this), link_(new FieldDataLink(this)) {
    link_->onDataChange = [this] { show(); };
    // Items come after the first show (a list opened later): the box follows them.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Only the user's choices and typing write: filling the list does not.
    auto write = [this](const QString& text) {
        if (!showing_ && !readOnly_) link_->write([&](db::Field& f) { f.SetAsString(fromQ(text)); });
    };
    connectGuarded(this, &QComboBox::activated, this, [this, write] { write(currentText()); });
    connectGuarded(this, &QComboBox::editTextChanged, this, [this, write](const QString& text) {
        if (lineEdit() && lineEdit()->hasFocus()) write(text);
    });
}

void DBComboBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (lineEdit()) lineEdit()->setReadOnly(readOnly);
}

void DBComboBox::keyPressEvent(QKeyEvent* e) {
    const bool navigation = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (readOnly_ && !navigation) return e->ignore();
    QComboBox::keyPressEvent(e);
}

void DBComboBox::mousePressEvent(QMouseEvent* e) {
    if (!readOnly_) QComboBox::mousePressEvent(e);
}

void DBComboBox::wheelEvent(QWheelEvent* e) {
    if (!readOnly_) QComboBox::wheelEvent(e);
}

void DBComboBox::show() {
    const db::Field* f = link_->field();
    const QString text = (f && link_->hasRow()) ? toQ(f->AsString()) : QString();
    showing_ = true;
    const int i = findText(text);
    if (isEditable()) setEditText(text);
    else setCurrentIndex(i);
    showing_ = false;
}

}  // namespace kavri::ui
