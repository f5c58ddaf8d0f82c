#pragma once
// The frame the shared search dialogs have in common: the query the caller
// fills, the read-only grid over it, the search panel with the word box, OK
// and Cancela on the tool bar, and the menu entries behind the keys (Enter in
// the grid: OK; Enter in the word box: search; F3: search; Esc: Cancel).
#include <QLineEdit>

#include "C_Global_Form.h"
#include "U_RotinasBD.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_PesquisaBase : public TF_ToolBarForm {
    Q_OBJECT
public:
    db::Query Query{kDataBase};
    ui::DataSource* DataSource1;
    ui::DBGrid* DBGrid1;
    QFrame* Panel1;
    QLineEdit* Word_Search;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QMenu* PopupMenu1;    // the grid's
    QMenu* PopupMenu2;    // the word box's
    QAction* OK1;         // Enter in the grid
    QAction* Cancela1;    // Esc
    QAction* Pesquisar1;  // F3
    QAction* Localizar1;  // Enter in the word box

    void B_OKClick();
    void B_CancelaClick();
    void DBGrid1DblClick();
    void OK1Click();
    void Cancela1Click();
    virtual void Pesquisar1Click() = 0;
    virtual void Localizar1Click() = 0;
    virtual void DBGrid1TitleClick(int column) = 0;

protected:
    TF_PesquisaBase(QWidget* parent, const Estilo& estilo, const QString& legendaPesquisar,
                    const QString& legendaLocalizar);

    // Shows the window modally; true when it closed with OK.
    bool Exibe();
    // The value of the 1-based column of the current row; NULL when the list is empty.
    db::Value ValorColuna(int coluna) const;
};

}  // namespace kavri
