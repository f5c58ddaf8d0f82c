#pragma once
// The newer search dialog with operators ("Iniciado" first): an initial sort
// column, a ROWID column kept out of sight (it still counts in the column
// positions), "&Localizar" on the tool bar enabled while the word box holds
// text, and a search that finds exactly one row picks it. One instance lives
// from LibInit to LibExit.
#include "C_PesquisaOperadores.h"
#include "VinculosPesquisa.h"

namespace kavri {

class TF_PesquisaGlobal5 : public TF_PesquisaOperadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QToolButton* B_Localiza;

    // The ResultField column of the row chosen with OK; NULL when cancelled or the list is empty.
    // valores: bound to the SQL's parameters, every one of them; a missing value raises.
    db::Value Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                   const std::string& OrderField, const Vinculos& valores = {});

    void FormShow();
    // Searches; one row found closes the dialog with it, two or more end the action on the first.
    void B_LocalizaClick();
    void Pesquisar1Click() override;
    void Localizar1Click() override;
    void Word_SearchChange();
    void QueryAfterOpen();

protected:
    void AoPreparar(pgStyle style) override;

private:
    bool palavraEmUso_ = false;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace kavri
