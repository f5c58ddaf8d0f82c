#pragma once
// The cheque print layout ("Cheque"): a drawing of a cheque whose printed
// items are buttons, each opening the dialog of its line and column, and the
// form's lines and width below it. Everything goes straight into the bank
// row, which the bank detail window saves.
#include <QToolButton>
#include <vector>

#include "framework/C_Single_Form5.h"
#include "ui/DBEdit.h"

namespace kavri {

struct ItemCheque;

class TF_BancoDetalheCheque : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_BancoDetalheCheque(QWidget* parent, ui::DataSource* DS_Banco);

    QToolButton* B_Valor;
    QToolButton* B_Extenso1;
    QToolButton* B_Extenso2;
    QToolButton* B_Nominal;
    QToolButton* B_Data;
    QToolButton* B_Ano;
    ui::DBEdit* DBEdit_QuantidadeLinhas;
    ui::DBEdit* DBEdit_Largura;

    // The item's dialog, on the stack for this use.
    void AbrePosicao(const ItemCheque& item);
    // Closes, taking a number still being typed in either box into the row.
    void B_SairClick() override;

private:
    ui::DataSource* dsBanco_;
};

}  // namespace kavri
