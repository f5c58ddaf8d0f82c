#pragma once
// The bank list ("Banco"): the banks with their default account, the bank
// detail window it owns for new, changed and deleted banks, a re-read on
// "&Localiza" and the grid's listing. The payment-modality window opens it
// from its "Cadastrar Bancos" buttons.
#include "framework/C_EntryGrid5.h"
#include "ui/DBGrid.h"

namespace kavri {

class TF_BancoDetalhe;

class TF_Banco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    ui::DBGrid* DBGrid1;
    TF_BancoDetalhe* F_BancoDetalhe;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    // The default account's key from the account number typed, among the bank's own accounts.
    void MainTableBeforePost(db::Query& query);
};

}  // namespace kavri
