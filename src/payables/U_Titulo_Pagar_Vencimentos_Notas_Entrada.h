#pragma once
// The payment schedule of one entry invoice: every payable title of the
// invoice with its due date, open and settled amounts. Read-only.
#include "db/Query.h"
#include "framework/C_Single_Form5.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    // The invoice, set by the opener before the window is shown.
    std::int64_t pb_Sequencial_Nota_Entrada = 0;

    db::Query Q_VencimentosNotaEntrada;
    ui::DataSource* DS_VencimentosNotaEntrada;
    ui::DBGrid* DBGrid1;

    void FormShow();
};

}  // namespace kavri
