#include "U_Listagem.h"

namespace kavri {

void TF_Listagem::CriaRelatorio(ui::DBGrid* grid) {
    if (!colunas_.LigaAoGrid(*grid)) return;
    // The title keeps the grid title's alignment; a data grid column aligns
    // its field, numbers to the right.
    for (const ColunaGrid& c : ColunasDoGrid(*grid, true))
        colunas_.AdicionaColuna(c, c.alinhamentoTitulo, CampoNumerico(c.tipo) ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace kavri
