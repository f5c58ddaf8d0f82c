#include "LineEditLink.h"

#include <QEvent>
#include <QRegularExpression>

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

LineEditLink::LineEditLink(QLineEdit* edit) : FieldDataLink(edit), edit_(edit) {
    onDataChange = [this] { show(); };
    connectGuarded(edit_, &QLineEdit::textEdited, this, [this] { typed(); });
    edit_->installEventFilter(this);
}

void LineEditLink::SetEditMask(const QString& hostMask) {
    editMask_ = hostMask;
    show();
}

bool LineEditLink::eventFilter(QObject* watched, QEvent* event) {
    // A refused text stays as typed until it is corrected or the row shown
    // again; an edit bound to no field keeps whatever it holds.
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        !pendingInvalid_ && field())
        show();
    return false;
}

// The edit's window has its focus there, also while a message box or
// another window is in front.
bool LineEditLink::editing() const { return edit_->isVisible() && edit_->window()->focusWidget() == edit_; }

void LineEditLink::applyMask() {
    const db::Field* f = field();
    QString wanted = !editMask_.isEmpty() ? editMask_ : f ? toQ(f->EditMask) : QString();
    if (wanted.isEmpty() && f && f->DataType() == db::FieldType::Date) wanted = kMascaraData;
    // An edit that brings a Qt mask of its own (the date edit) keeps it.
    if (wanted == appliedMask_) return;
    appliedMask_ = wanted;
    mask_ = FromHostMask(wanted);
    edit_->setInputMask(mask_.qtMask);
}

QString LineEditLink::typedText() const {
    const QString t = edit_->text();
    if (edit_->inputMask().isEmpty()) return t;
    if (!mask_.storeLiterals) return EnteredCharacters(edit_->inputMask(), edit_->displayText());
    QString bare = t;
    bare.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    return bare.isEmpty() ? QString() : t;
}

void LineEditLink::show() {
    const db::Field* f = field();
    // Another field of the same row written meanwhile leaves a refused text as typed.
    if (pendingInvalid_ && f && editing() && f->DataSet().RecNo() == pendingRow_ &&
        f->DataSet().State() == pendingState_)
        return;
    pendingInvalid_ = false;
    applyMask();
    QString text;
    if (f && hasRow()) {
        const db::Value& v = f->AsValue();
        const auto* dt = std::get_if<db::DateTime>(&v);
        if (dt && !edit_->inputMask().isEmpty())
            text = toQ(dt->DatePart().ToString());
        else if (!edit_->inputMask().isEmpty() || editing())
            text = EditText(*f);
        else
            text = DisplayText(*f);
    }
    if (edit_->text() != text) edit_->setText(text);
}

void LineEditLink::typed() {
    db::Field* f = field();
    if (!f) return;
    const auto value = ValueFromText(typedText(), f->DataType());
    pendingInvalid_ = !value;
    if (value) {
        write([&](db::Field& fd) { fd.SetValue(*value); });
        return;
    }
    pendingRow_ = f->DataSet().RecNo();
    pendingState_ = f->DataSet().State();
    // Pasted or dropped while another control holds the focus: the edit takes it, so that leaving it refuses
    // the text as a typed one is refused.
    if (!editing() && edit_->isVisible() && edit_->isEnabled()) edit_->setFocus(Qt::OtherFocusReason);
}

void LineEditLink::UpdateRecord() {
    if (!pendingInvalid_ || !field()) return;
    write([&](db::Field& fd) { SetFieldText(fd, typedText()); });
    pendingInvalid_ = false;
}

}  // namespace kavri::ui
