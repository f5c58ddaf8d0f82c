#include "DBEdit.h"

#include "Formats.h"

namespace kavri::ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), FocusEvents(this), link_(new LineEditLink(this)) {
    SetExitStep([this] { link_->UpdateRecord(); });
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), FocusEvents(this) {
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate DateEdit::Date() const { return ParseDate(text()); }

void DateEdit::SetDate(const QDate& date) { setText(FormatDate(date)); }

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent), link_(new LineEditLink(this)) {
    SetExitStep([this] { link_->UpdateRecord(); });
}

DBCalcEdit::DBCalcEdit(QWidget* parent) : QLineEdit(parent), FocusEvents(this), link_(new LineEditLink(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetExitStep([this] { link_->UpdateRecord(); });
}

}  // namespace kavri::ui
