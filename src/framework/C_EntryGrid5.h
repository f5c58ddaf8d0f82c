#pragma once
// The newer browse window: its own main query with cached updates, buttons
// enabled by the rights and by a current row, the criteria filter dialog
// whose rows are kept between uses, title clicks sorting the query, and
// texts in the three languages.
#include "C_EntryGrid.h"
#include "U_FiltroGlobal2.h"
#include "U_RotinasBD.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/DataSource.h"
#include "ui/LangDispatcher.h"

namespace kavri {

class TF_EntryGrid5 : public TF_EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;  // hidden

    db::Query MainTable{kDataBase};
    db::UpdateSQL UPD_MainTable;
    ui::DataSource* DS_MainTable;
    // The filter criteria between two uses of the dialog, in memory only.
    db::Query Q_Criterio_Filtro2{kDataBase};
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;  // while the dialog is open
    ui::TsiLang* siLang_F_EntryGrid5;

    // B_Novo by the rights; Altera, Exclui and Imprime by a current row (and
    // Exclui by the rights); hidden buttons are left alone.
    void Ativa_Desativa_Botoes();

    void FormShow() override;
    // The base's close step, run before the window's OnClose.
    virtual void FormClose();
    bool FormKeyPress(QKeyEvent* key) override;
    // Takes the focus off every control; the descendant then searches.
    virtual void B_LocalizaClick();
    void B_FiltroClick() override;
    void B_PrintClick() override;
    // Title clicks: sort the query behind the grid by the column, ascending;
    // a view of the pack alternates the direction by its sort indicator.
    void CliqueTitulo(ui::QueryTableView* grid, int column);
    void CliqueTituloCxGrid(ui::GridControl* view, int column);
    // The base's steps on MainTable, run before its AfterOpen, AfterPost and
    // AfterDelete, which stay the window's.
    virtual void MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterPost() { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

protected:
    void DoClose(CloseAction&) override { FormClose(); }
};

// Empties target and appends a copy of every row of source, columns by position.
void CopiaCriterios(db::Query& source, db::Query& target);

}  // namespace kavri
