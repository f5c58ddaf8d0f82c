#pragma once
// The position of one printed item of the cheque: its line and column,
// typed straight into the bank row (neither button saves nor undoes them:
// the bank detail window saves the row).
#include "DialogoOkCancela.h"
#include "ui/DBSpinEdit.h"

namespace kavri {

// One item of the cheque and the bank row's columns of its position.
struct ItemCheque {
    const char* botao;
    const char* legenda;  // the button's caption on the drawing
    const char* titulo;   // the dialog's caption
    const char* linha;
    const char* coluna;
};

class TCF_BancoDetalheChequeValores : public TF_DialogoOkCancela {
    Q_OBJECT
public:
    TCF_BancoDetalheChequeValores(QWidget* parent, ui::DataSource* DS_Banco, const ItemCheque& item);

    ui::DBSpinEdit* SpinEdit_Linha;
    ui::DBSpinEdit* SpinEdit_Coluna;
};

}  // namespace kavri
