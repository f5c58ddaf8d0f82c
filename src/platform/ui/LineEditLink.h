#pragma once
// Binds a one-line edit (an edit box, a date edit, a numeric edit) to a
// field: shows the field's text, writes each typed text that converts to the
// field's type at once, and refuses in UpdateRecord (the edit's exit step) a
// text that does not.
//
// While the edit has its window's focus it shows the field's edit picture
// (its edit format; an amount with its display's decimals; else the plain
// value); otherwise the display format, as the grid does. An edit mask in the host's syntax (the edit's own, else the
// field's) becomes the edit's input mask; under ";0" the field gets only
// what was typed into the mask's places, and an empty mask stores NULL.
#include <QLineEdit>

#include "EditMask.h"
#include "FieldDataLink.h"

namespace kavri::ui {

class LineEditLink : public FieldDataLink {
    Q_OBJECT
public:
    explicit LineEditLink(QLineEdit* edit);

    // Writes a typed text that has not reached the field yet; raises the
    // conversion error when it does not convert to the field's type.
    void UpdateRecord();

    // The edit's own mask in the host's syntax; empty: the field's.
    void SetEditMask(const QString& hostMask);
    // The host mask the edit shows now: its own, else its field's.
    const QString& ShownMask() const { return appliedMask_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    void applyMask();
    void typed();
    QString typedText() const;
    bool editing() const;

    QLineEdit* edit_;
    bool pendingInvalid_ = false;
    int pendingRow_ = 0;  // where the refused text was typed
    db::DataSetState pendingState_ = db::DataSetState::Inactive;
    QString editMask_;
    QString appliedMask_;  // the host mask now set on the edit
    InputMask mask_;
};

}  // namespace kavri::ui
