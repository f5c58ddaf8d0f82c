#pragma once
// The title list's receipt ("&Recibo", shown by the configuration
// Recibo_Titulo_Pagar at the list's show) and its hidden cheque-request
// button, on the grid's selected titles. Created with the list.
#include <QObject>
#include <QToolButton>

namespace kavri {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_DataPagamento;

class ReciboTitulos : public QObject {
    Q_OBJECT
public:
    explicit ReciboTitulos(TF_Titulo_Pagar* lista);

    QToolButton* B_Recibo;
    // Hidden and two pixels wide: no step of the library shows it.
    QToolButton* b_solicitacao;
    TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

    void B_ReciboClick();
    void b_solicitacaoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF_Titulo_Pagar* lista_;
};

}  // namespace kavri
