#pragma once
// One row of a bank's slip field layout ("Detalhes Pagamento Eletrônico"):
// order, the title's column that takes the field (picked from the title
// table's columns and checked against them), description, position, size and
// whether it lies in the bar code or in the typed line.
#include <QToolButton>

#include "framework/C_DetailGrid5.h"
#include "framework/PesquisaCampo.h"
#include "ui/DBEdit.h"
#include "ui/RadioGroup.h"

namespace kavri {

class TF_BancoConfigBoleto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // DS_ConfigBoleto: the bank detail's layout rows, whose current row this window edits.
    TF_BancoConfigBoleto(QWidget* parent, ui::DataSource* DS_ConfigBoleto);

    ui::DBEdit* DBEdit_Ordem;
    ui::DBEdit* DBEdit_Campo;
    QToolButton* B_PesquisaCampo;
    ui::DBEdit* DBEdit_Descricao;
    ui::DBEdit* DBEdit_Posicao;
    ui::DBEdit* DBEdit_Tamanho;
    ui::DBRadioGroup* DBRadioGroup_Tipo;
    TPesquisaCampo* P_Campo;

    // Warns of a name that is no column of the title table; never stops a save.
    void DBEdit_CampoExit();
};

}  // namespace kavri
