#include "DBEdit.h"

#include <QValidator>

#include "EditMask.h"
#include "Formats.h"
#include "ReadOnlyLook.h"

namespace kavri::ui {
namespace {

// Qt applies a validator to what the user types, pastes or drops, never to setText.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), FocusEvents(this), link_(new LineEditLink(this)) {
    FollowReadOnlyLook(this);
    SetExitStep([this] { link_->UpdateRecord(); });
}

void DBEdit::SetUpperCase(bool on) {
    if (on == upperCase_) return;
    upperCase_ = on;
    if (on) {
        setValidator(new Maiusculas(this));
    } else {
        delete validator();
        setValidator(nullptr);
    }
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), FocusEvents(this) {
    setInputMask(FromHostMask(kMascaraData).qtMask);
    FollowReadOnlyLook(this);
}

QDate DateEdit::Date() const { return ParseDate(text()); }

void DateEdit::SetDate(const QDate& date) { setText(FormatDate(date)); }

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent), link_(new LineEditLink(this)) {
    SetExitStep([this] { link_->UpdateRecord(); });
}

DBCalcEdit::DBCalcEdit(QWidget* parent) : QLineEdit(parent), FocusEvents(this), link_(new LineEditLink(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FollowReadOnlyLook(this);
    SetExitStep([this] { link_->UpdateRecord(); });
}

}  // namespace kavri::ui
