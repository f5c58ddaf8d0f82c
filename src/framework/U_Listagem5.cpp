#include "U_Listagem5.h"

namespace kavri {

TF_Listagem5::TF_Listagem5() {
    LinhaCabecalho->pen = Qt::NoPen;
    LinhaRodape->pen = Qt::NoPen;
}

void TF_Listagem5::CriaRelatorio(ui::DBGrid* grid) {
    const db::Query* dataSet = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
    colunas_.SetDataSet(dataSet);
    if (dataSet == nullptr) return;
    for (const ColunaGrid& c : ColunasDoGrid(*grid, false)) {
        const Qt::Alignment a = CampoNumerico(c.tipo) ? Qt::AlignRight : Qt::AlignLeft;
        colunas_.AdicionaColuna(c, a, a);
    }
}

void TF_Listagem5::CriaRelatorio(ui::GridControl* view) {
    const db::Query* dataSet = view->DataSet();
    colunas_.SetDataSet(dataSet);
    if (dataSet == nullptr) return;
    const bool banded = !view->Model()->Bands.isEmpty();
    for (const ColunaGrid& c : ColunasDoGrid(*view->View(), banded)) {
        const bool direita =
            CampoNumerico(c.tipo) || c.tipo == db::FieldType::String || c.tipo == db::FieldType::DateTime;
        const Qt::Alignment a = direita ? Qt::AlignRight : Qt::AlignLeft;
        colunas_.AdicionaColuna(c, a, a);
    }
}

}  // namespace kavri
