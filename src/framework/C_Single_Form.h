#pragma once
// The single windows: an exit button, the context menu with "Sair" on Esc,
// and Enter moving on to the next field.
#include <QAction>
#include <QMenu>

#include "C_Global_Form.h"

namespace kavri {

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void Sair1Click();
    bool FormKeyPress(QKeyEvent* key) override;

protected:
    void FormCreate();
};

}  // namespace kavri
