/*
 * Builds a dialog with one edit, bound to the bank row's PROCEDURE_IMPRIME_BOLETO column and
 * stacked under its label.
 */
#include "U_BancoNomeProcedureBoleto.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ControlesBanco.h"

namespace kavri {

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(QWidget* parent, db::Query& banco, ui::DataSource* DS_Banco)
    : TF_DialogoOkCancela(parent), banco_(banco) {
    setObjectName(QStringLiteral("F_BancoNomeProcedureBoleto"));
    setWindowTitle(QStringLiteral("Impressão de Boletos"));
    resize(420, 130);
    DBEdit_Procedure = EditDeDados(Panel_Client, "DBEdit_Procedure", DS_Banco, "PROCEDURE_IMPRIME_BOLETO");
    auto* coluna = new QVBoxLayout(Panel_Client);
    coluna->addWidget(new QLabel(QStringLiteral("Nome do procedimento que imprimirá os Boletos"), Panel_Client));
    coluna->addWidget(DBEdit_Procedure);
    coluna->addStretch();
}

void TF_BancoNomeProcedureBoleto::B_OkClick() {
    // Posting first and then calling Edit leaves the row in change mode when the dialog closes, so
    // the detail window can go on editing it and save it later.
    banco_.Post();
    banco_.Edit();
    TF_DialogoOkCancela::B_OkClick();
}

}  // namespace kavri
