#pragma once
// What the two browse windows share: the tool bar and its context menu
// (New, Change, Delete, Filter, Print, Exit with their short cuts), the
// user's rights read at every show, and the grid whose columns the listing
// prints. The record logic is the descendants'.
#include <QAction>
#include <QMenu>
#include <functional>

#include "C_Global_Form.h"
#include "DireitosUsuario.h"
#include "ui/DBGrid.h"
#include "ui/GridControl.h"

namespace kavri {

class TF_EntryGridBase : public TF_ToolBarForm {
    Q_OBJECT
public:
    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    // The grid the listing prints; the descendant sets one.
    ui::DBGrid* Grid = nullptr;
    ui::GridControl* cxGridTV = nullptr;
    ui::GridControl* cxGridBandTV = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    std::string Log_Kavri;

    // Wired by the base. Empty: the descendants add the behaviour.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick() = 0;
    virtual void B_PrintClick() = 0;
    virtual void B_SairClick();
    // The base's show step, run before the window's OnShow; a window
    // overriding it calls the base's first.
    virtual void FormShow() = 0;

protected:
    TF_EntryGridBase(QWidget* parent, const Estilo& estilo, const QString& dicaSair);
    void DoShow() override { FormShow(); }

    // Reads the rights into NO_Insert, NO_Update and NO_Delete, then shows them
    // through aplica; a read that fails still shows them (nothing allowed)
    // before the failure goes on.
    void LeDireitos(const std::function<void()>& aplica);
    // Novo1, Altera1 and Exclui1 take the enabled state of their buttons.
    void SincronizaMenu();
    // The listing of the first grid set (Grid, cxGridTV, cxGridBandTV), titled
    // as given, in the preview; a data grid in the older listing when asked.
    void ImprimeListagem(const QString& titulo, bool listagemAntiga);
};

}  // namespace kavri
