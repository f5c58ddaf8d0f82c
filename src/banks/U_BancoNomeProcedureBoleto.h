#pragma once
// "Impressão de Boletos": the name of the host procedure that prints the
// bank's slips, typed into the bank row; "&Ok" posts the row into the list's
// cache and puts it back into change mode (the detail window saves it).
#include "DialogoOkCancela.h"
#include "db/Query.h"
#include "ui/DBEdit.h"

namespace kavri {

class TF_BancoNomeProcedureBoleto : public TF_DialogoOkCancela {
    Q_OBJECT
public:
    TF_BancoNomeProcedureBoleto(QWidget* parent, db::Query& banco, ui::DataSource* DS_Banco);

    ui::DBEdit* DBEdit_Procedure;

    void B_OkClick() override;

private:
    db::Query& banco_;
};

}  // namespace kavri
