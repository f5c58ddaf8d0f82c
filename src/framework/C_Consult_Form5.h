#pragma once
// The consultation window: search, details, print and chart buttons, and
// sorting a data grid by a click on a column title.
#include "C_Single_Form5.h"
#include "ui/QueryTableView.h"

namespace kavri {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

    // Takes the focus off every control; descendants then run their search.
    virtual void B_LocalizaClick();
    // Bound by descendants to a grid's title click: sorts its query by the
    // column. Guards itself, so it may be bound with a plain connect.
    void CliqueTitulo(ui::QueryTableView* grid, int column);
};

}  // namespace kavri
