#pragma once
// The title-detail window's side of the payment-modality window, over the
// stand-in: the title's modality rows with the supplier fallbacks and display
// columns, the title row, and the closed-invoice flag.
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "modality/OrigemModalidade.h"
#include "ui/DataSource.h"

namespace kavri::test {

class OrigemTeste : public TOrigemModalidade {
public:
    // Opens the title and its modality rows.
    explicit OrigemTeste(double sequencialTitulo);

    db::Query& Q_Titulo_Modalidade() override { return modalidade_; }
    ui::DataSource* DS_Titulo_Modalidade() override { return &dsModalidade_; }
    db::Query& Q_TituloPagar() override { return titulo_; }
    ui::DataSource* DS_TituloPagar() override { return &dsTitulo_; }
    int v_nota_entrada_fechado() const override { return notaFechada; }

    // Another title and its rows, as the title list's next current row.
    void AbreTitulo(double sequencialTitulo);
    // Goes to the row of that key.
    void VaiPara(double idModalidade);

    int notaFechada = 0;

private:
    db::Query modalidade_{"Data_Base"};
    db::UpdateSQL upd_{"Upd_Titulo_Modalidade"};
    db::Query titulo_{"Data_Base"};
    ui::DataSource dsModalidade_{nullptr, &modalidade_};
    ui::DataSource dsTitulo_{nullptr, &titulo_};
};

}  // namespace kavri::test
