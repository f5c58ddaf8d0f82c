#pragma once
// The newer single window: as TF_Single_Form on the newer strip, with Enter
// passing on in memos and in the pack's grids.
#include <QAction>
#include <QMenu>

#include "C_Global_Form.h"

namespace kavri {

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void B_SairClick();
    virtual void Sair1Click();
    bool FormKeyPress(QKeyEvent* key) override;

protected:
    void FormCreate();
};

}  // namespace kavri
