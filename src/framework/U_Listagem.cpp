#include "U_Listagem.h"

namespace kavri {

TF_Listagem::TF_Listagem() {
    LinhaCabecalho->pen = Qt::NoPen;
    LinhaRodape->pen = Qt::NoPen;
}

void TF_Listagem::CriaRelatorio(ui::DBGrid* grid) {
    const db::Query* dataSet = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
    colunas_.SetDataSet(dataSet);
    if (dataSet == nullptr) return;
    // The title keeps the grid title's alignment; a data grid column aligns
    // its field, numbers to the right.
    for (const ColunaGrid& c : ColunasDoGrid(*grid, true))
        colunas_.AdicionaColuna(c, c.alinhamentoTitulo, CampoNumerico(c.tipo) ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace kavri
