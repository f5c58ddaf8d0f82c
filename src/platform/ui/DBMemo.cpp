#include "DBMemo.h"

#include "ReadOnlyLook.h"

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

DBMemo::DBMemo(QWidget* parent) : Memo(parent), FocusEvents(this), link_(new FieldDataLink(this)) {
    FollowReadOnlyLook(this);
    link_->onDataChange = [this] { show(); };
    connectGuarded(this, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_) return;
        const QString text = toPlainText();
        link_->write([&](db::Field& f) { f.SetAsString(fromQ(text)); });
    });
}

void DBMemo::show() {
    const db::Field* f = link_->field();
    const QString text = (f && link_->hasRow()) ? toQ(f->AsString()) : QString();
    if (toPlainText() == text) return;
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

}  // namespace kavri::ui
