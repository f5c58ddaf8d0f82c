#pragma once
// The bank detail ("Banco Detalhe") over the current row of the bank list's
// query: code, name, web page and default account; the slip field layout of
// the bank on "Pagamento Eletrônico"; the cheque layout ("&Grava" and
// "C&heque" save, then open it) and the slip procedure on "Modelos".
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "framework/C_DetailGrid5.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_RotinasBD.h"
#include "db/UpdateSQL.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_BancoConfigBoleto;

class TF_BancoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // banco and DS_Banco: the list's bank query and its data source, which the controls edit.
    TF_BancoDetalhe(QWidget* parent, db::Query& banco, ui::DataSource* DS_Banco);
    ~TF_BancoDetalhe() override;

    ui::DBEdit* DBEdit_Codigo;
    ui::DBEdit* DBEdit_Nome;
    ui::DBEdit* DBEdit_HomePage;
    ui::DBEdit* DBEdit_NumeroConta;
    QToolButton* B_PesquisaConta;
    ui::DBText* DBText_NomeConta;
    QTabWidget* PageControl1;
    QWidget* TabSheet_PagamentoEletronico;
    QWidget* TabSheet_Modelos;
    ui::DBGrid* DBGrid_ConfigBoleto;
    QToolButton* B_AdicionaConfig;
    QToolButton* B_ModificaConfig;
    QToolButton* B_ExcluiConfig;
    QToolButton* B_CopiaConfig;
    QToolButton* B_Cheque;
    QToolButton* B_Boleto;
    TPesquisaCampo* P_Conta;

    // The bank's slip field layout, written to the table through the view's rows.
    db::Query Q_ConfigBoleto{kDataBase};
    db::UpdateSQL Upd_ConfigBoleto{"Upd_ConfigBoleto"};
    ui::DataSource* DS_ConfigBoleto;
    TF_BancoConfigBoleto* F_BancoConfigBoleto;

    void FormShow() override;
    // Save, the cheque layout, then close ("&Grava", Ctrl+S and "C&heque").
    void B_GravaClick() override;
    void B_BoletoClick();
    void B_AdicionaConfigClick();
    void B_ModificaConfigClick();
    void B_ExcluiConfigClick();
    void B_CopiaConfigClick();
    void DBEdit_NumeroContaExit();
    void Q_ConfigBoletoAfterInsert(db::Query& query);
    void AbreConfigBoleto();

protected:
    // Insert in the layout grid is the grid's "&Adiciona", not the window's "&Novo".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MontaControles();
    void MontaConfigBoleto();
    // A bank row being inserted or changed is saved and put back into change mode.
    void GravaBancoAntes();

    db::Query& banco_;
    ui::DataSource* dsBanco_;
};

}  // namespace kavri
