#pragma once
// Binds a one-line edit (an edit box, a date edit, a numeric edit) to a
// field: shows the field's text, writes each typed text that converts to the
// field's type at once, and refuses, when the edit loses the focus, a text
// that does not.
#include <QLineEdit>

#include "FieldDataLink.h"

namespace kavri::ui {

class LineEditLink : public FieldDataLink {
    Q_OBJECT
public:
    explicit LineEditLink(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    void typed();
    void finished();
    QString typedText() const;

    QLineEdit* edit_;
    bool pendingInvalid_ = false;
};

}  // namespace kavri::ui
