#pragma once
// The registry's small dialogs: a tool bar with "&Ok" (closes with OK) and
// "&Cancela" (closes with Cancel) above the dialog's own controls.
#include <QToolButton>

#include "framework/C_Global_Form.h"

namespace kavri {

class TF_DialogoOkCancela : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DialogoOkCancela(QWidget* parent);

    QToolButton* B_Ok;
    QToolButton* B_Cancela;

    virtual void B_OkClick();
    virtual void B_CancelaClick();
};

}  // namespace kavri
