#pragma once
// The filter dialogs' base: OK and Cancel, and Enter moving on except in
// memos and data grids.
#include "C_Global_Form.h"

namespace kavri {

class TFilter : public TF_ToolBarForm {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QToolButton* B_OK;
    QToolButton* B_Cancela;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    bool FormKeyPress(QKeyEvent* key) override;
};

}  // namespace kavri
