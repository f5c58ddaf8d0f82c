#pragma once
// The older search dialog with operators ("Contendo" first), its search
// button on the search panel. One instance lives from LibInit to LibExit.
#include <QPushButton>

#include "C_PesquisaOperadores.h"
#include "VinculosPesquisa.h"

namespace kavri {

class TF_PesquisaGlobal2 : public TF_PesquisaOperadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QPushButton* B_Pesquisa;

    // The ResultField column of the row chosen with OK; NULL when cancelled or the list is empty.
    // valores: bound to the SQL's parameters, every one of them; a missing value raises.
    db::Value Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                   const Vinculos& valores = {});

    void FormShow();
    void B_PesquisaClick();
    void Pesquisar1Click() override;
    void Localizar1Click() override;

protected:
    void AoPreparar(pgStyle style) override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace kavri
