#include "DBEdit.h"

#include "Formats.h"

namespace kavri::ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_(new LineEditLink(this)) {}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) { setInputMask(QStringLiteral("99/99/9999;_")); }

QDate DateEdit::Date() const { return ParseDate(text()); }

void DateEdit::SetDate(const QDate& date) { setText(FormatDate(date)); }

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent), link_(new LineEditLink(this)) {}

DBCalcEdit::DBCalcEdit(QWidget* parent) : QLineEdit(parent), link_(new LineEditLink(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace kavri::ui
