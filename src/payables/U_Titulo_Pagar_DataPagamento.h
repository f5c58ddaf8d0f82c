#pragma once
// The payment-date dialog of a receipt ("Informe a data"), with the receipt
// queries and the six receipt layouts the title list prints. The selected
// titles travel in key 0 of the value list.
#include <QLineEdit>
#include <memory>

#include "db/Money.h"
#include "db/Query.h"
#include "framework/C_Filter.h"
#include "report/ReportModel.h"

namespace kavri {

class ReciboTabela;

class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    QLineEdit* data_pagamento;

    db::Query Q_Empresa_Report{"Data_Base"};
    db::Query Q_Firma{"Data_Base"};
    db::Query Q_Recibo{"Data_Base"};
    db::Query Q_Recibo_layoutA{"Data_Base"};
    db::Query Q_HistoricoPagamento{"Data_Base"};
    db::Query Q_FormaPagamento{"Data_Base"};
    db::Query Q_Pagamento{"Data_Base"};
    db::Query Q_DataPagamento{"Data_Base"};

    report::Report ppReport1;    // B
    report::Report ppReport2;    // C
    report::Report ppReport3;    // D
    report::Report ppReport4;    // A
    report::Report ppReport5;    // E
    report::Report ppRLayout_F;  // F

    db::Money v_valor_titulo;
    QString v_lista_valor_liquidado;

    void FormCreate();
    void B_OKClick() override;
    void Q_ReciboBeforeOpen(db::Query& query);
    void Q_FormaPagamentoBeforeOpen(db::Query& query);

    // The date box's date; invalid when empty or not a date.
    QDate Data() const;
    // The receipt of the selected titles of the list's query, in the
    // configured layout (the list's "&Recibo"); a refused selection gives
    // the grid the focus.
    void Recibo(db::Query& titulos, const QList<db::Bookmark>& selecionados, QWidget* grade);
    // The report of a configured layout ("LAYOUT_A" to "LAYOUT_F"), its
    // queries opened as for the preview; a test exports it.
    report::Report& Relatorio(const QString& layout);

private:
    void MontaConsultas();
    void MontaRelatorios();
    void AbreEmpresa(const db::Value& empresa);
    // The latest counting payment date of the title, or none.
    QDate UltimoPagamento(const db::Value& chave);
    db::Money ValorPago(const db::Value& favorecido);
    // The payments of the payee on the date: sentence, total and lines.
    struct PagamentosDoDia {
        QString frase;
        db::Money total;
        QStringList descricoes, titulos, observacoes;
    };
    PagamentosDoDia LePagamentosDoDia(const db::Value& favorecido);
    void PreencheLayoutA();
    void PreencheLayoutBE(ReciboTabela& tabela);
    void PreencheLayoutC();
    void PreencheLayoutD();
    void PreencheLayoutF();
    void CarregaLogotipos();
    // Payee, company and firm texts of the current Q_Recibo row.
    void LinhaBase(ReciboTabela& tabela);

    std::unique_ptr<ReciboTabela> tabelaA_, tabelaB_, tabelaC_, tabelaD_, tabelaE_, tabelaF_;
    QImage logotipo_;
    bool logotipoCarregado_ = false;
};

}  // namespace kavri
