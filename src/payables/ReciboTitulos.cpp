/*
 * Adds the receipt and cheque-request buttons to the title list and runs both on the list grid's
 * selected bookmarks, the receipt through the payment-date window created here. The receipt
 * button's visibility is rechecked each time the list is shown, by an event filter on the list.
 */
#include "ReciboTitulos.h"

#include <QEvent>

#include "U_Relatorio_Solicitacao_Cheque.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_DataPagamento.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"

namespace kavri {

ReciboTitulos::ReciboTitulos(TF_Titulo_Pagar* lista) : QObject(lista), lista_(lista) {
    setObjectName(QStringLiteral("ReciboTitulos"));
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(lista);
    B_Recibo = lista->AdicionaBotao(QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"),
                                    QStringLiteral("Imprime o recibo de pagamento"));
    B_Recibo->hide();
    b_solicitacao = lista->AdicionaBotao(QStringLiteral("b_solicitacao"), QStringLiteral("Solicitação de C&heque"), {});
    b_solicitacao->setFixedWidth(2);
    b_solicitacao->hide();
    Liga(B_Recibo, this, &ReciboTitulos::B_ReciboClick);
    Liga(b_solicitacao, this, &ReciboTitulos::b_solicitacaoClick);
    lista->installEventFilter(this);
}

bool ReciboTitulos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lista_ && event->type() == QEvent::Show)
        B_Recibo->setVisible(db::ToInteger(ValorConfiguracao("RECIBO_TITULO_PAGAR")) == 1);
    // Never consumes the event, so the list still shows.
    return false;
}

void ReciboTitulos::B_ReciboClick() {
    F_Titulo_Pagar_DataPagamento->Recibo(lista_->Q_TituloPagar, lista_->DBGrid1->SelectedBookmarks(), lista_->DBGrid1);
}

void ReciboTitulos::b_solicitacaoClick() { SolicitaCheque(lista_->Q_TituloPagar, lista_->DBGrid1->SelectedBookmarks()); }

}  // namespace kavri
