#pragma once
// The column listing of a data grid on the classic report page.
#include "ListagemColunas.h"
#include "U_Relatorio_Default.h"
#include "ui/DBGrid.h"

namespace kavri {

class TF_Listagem : public TF_Relatorio_Default {
public:
    // The grid's visible columns; no data set gives an empty listing.
    void CriaRelatorio(ui::DBGrid* grid);

private:
    TColunasListagem colunas_{*this};
};

}  // namespace kavri
