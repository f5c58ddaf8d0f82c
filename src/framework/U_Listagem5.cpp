/*
 * Lists the visible columns of a data grid or grid control through colunas_, giving each column's
 * title and values the same alignment.
 */
#include "U_Listagem5.h"

namespace kavri {

void TF_Listagem5::CriaRelatorio(ui::DBGrid* grid) {
    if (!colunas_.LigaAoGrid(*grid)) return;
    for (const ColunaGrid& c : ColunasDoGrid(*grid, false)) {
        const Qt::Alignment a = CampoNumerico(c.tipo) ? Qt::AlignRight : Qt::AlignLeft;
        colunas_.AdicionaColuna(c, a, a);
    }
}

void TF_Listagem5::CriaRelatorio(ui::GridControl* view) {
    if (!colunas_.LigaAoGrid(*view->View())) return;
    // The grid control's columns are read as banded when its model has bands.
    const bool banded = !view->Model()->Bands.isEmpty();
    for (const ColunaGrid& c : ColunasDoGrid(*view->View(), banded)) {
        // Here string and date-time columns are right-aligned along with numbers.
        const bool direita =
            CampoNumerico(c.tipo) || c.tipo == db::FieldType::String || c.tipo == db::FieldType::DateTime;
        const Qt::Alignment a = direita ? Qt::AlignRight : Qt::AlignLeft;
        colunas_.AdicionaColuna(c, a, a);
    }
}

}  // namespace kavri
