#pragma once
// Binds a one-line edit (an edit box, a date edit, a numeric edit) to a
// field: shows the field's text, writes each typed text that converts to the
// field's type at once, and refuses in UpdateRecord (the edit's exit step) a
// text that does not.
#include <QLineEdit>

#include "FieldDataLink.h"

namespace kavri::ui {

class LineEditLink : public FieldDataLink {
    Q_OBJECT
public:
    explicit LineEditLink(QLineEdit* edit);

    // Writes a typed text that has not reached the field yet; raises the
    // conversion error when it does not convert to the field's type.
    void UpdateRecord();

private:
    void show();
    void typed();
    QString typedText() const;

    QLineEdit* edit_;
    bool pendingInvalid_ = false;
};

}  // namespace kavri::ui
