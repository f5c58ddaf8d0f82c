#pragma once
// The column listing of a data grid or of the pack's grid (table or banded
// view) on the newer report page.
#include "ListagemColunas.h"
#include "U_Relatorio_Default5.h"
#include "ui/DBGrid.h"
#include "ui/GridControl.h"

namespace kavri {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // All the grid's columns, numbers aligned right.
    void CriaRelatorio(ui::DBGrid* grid);
    // A table view lists all its columns, a banded view (one with bands)
    // its visible ones; numbers, texts and dates with time aligned right.
    void CriaRelatorio(ui::GridControl* view);

private:
    TColunasListagem colunas_{*this};
};

}  // namespace kavri
