#include "LineEditLink.h"

#include <QRegularExpression>

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

LineEditLink::LineEditLink(QLineEdit* edit) : FieldDataLink(edit), edit_(edit) {
    onDataChange = [this] { show(); };
    connectGuarded(edit_, &QLineEdit::textEdited, this, [this] { typed(); });
}

QString LineEditLink::typedText() const {
    const QString t = edit_->text();
    if (edit_->inputMask().isEmpty()) return t;
    QString bare = t;
    bare.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    return bare.isEmpty() ? QString() : t;
}

void LineEditLink::show() {
    pendingInvalid_ = false;
    const db::Field* f = field();
    QString text;
    if (f && hasRow()) {
        const db::Value& v = f->AsValue();
        const auto* dt = std::get_if<db::DateTime>(&v);
        text = (dt && !edit_->inputMask().isEmpty()) ? toQ(dt->DatePart().ToString()) : DisplayText(*f);
    }
    if (edit_->text() != text) edit_->setText(text);
}

void LineEditLink::typed() {
    db::Field* f = field();
    if (!f) return;
    const auto value = ValueFromText(typedText(), f->DataType());
    pendingInvalid_ = !value;
    if (value) write([&](db::Field& fd) { fd.SetValue(*value); });
}

void LineEditLink::UpdateRecord() {
    if (!pendingInvalid_ || !field()) return;
    write([&](db::Field& fd) { SetFieldText(fd, typedText()); });
    pendingInvalid_ = false;
}

}  // namespace kavri::ui
