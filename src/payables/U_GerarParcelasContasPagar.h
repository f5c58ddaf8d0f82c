#pragma once
// "Gerar Parcelas Contas Pagar": further titles that repeat the detail
// window's stored title with their own due dates and numbers, each stored
// with a copy of the title's cost rows.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "framework/C_Single_Form.h"
#include "framework/DireitosUsuario.h"
#include "ui/RadioGroup.h"

namespace kavri {

class TF_Titulo_Pagar_Detalhe;

// An origin title's number taken apart: every "/" counts as "-" when the
// separators are sought; the instalment part lies between the first and the
// second separator, the suffix after the second one.
struct NumeroParcelas {
    QString prefixo;
    QString sufixo;
    int primeira = 1;  // the number of the first instalment

    static NumeroParcelas De(const QString& numero);
    // Instalment n (0 for the first generated one).
    QString Numero(int n) const;
};

class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    // The detail window owns the dialog; its title query is the origin.
    explicit TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* detalhe);

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    QToolButton* B_OK;
    QLineEdit* Edit1;
    QLabel* Label4;
    QLabel* Label7;
    ui::RadioGroup* AdrockRadioGroup1;  // "Data Fixa", "Dia Fixo", "Projeção Dias"
    QLineEdit* cxDateEdit1;
    QLineEdit* edtDiaFixo;
    QLineEdit* Edit2;
    ui::RadioGroup* cxRadioGroup1;  // "Manter  Origem", "Previsão"
    QFrame* Panel2;
    QLineEdit* EditEmpresaLocal;
    QToolButton* B_Local;
    QLabel* Label10;
    QLineEdit* cxDateEdit2;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* DBText1;

    enum Regra { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

    // The detail window's "G&erar Parcelas": prepares and shows the dialog,
    // then moves the window to the last instalment stored.
    void b_parcelaClick();
    void FormShow();
    void Edit1Exit();
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
    void B_OKClick();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    void CopiaCustoTituloPagar(double valor, double novo, double origem);

    // The rights read when the dialog showed.
    DireitosUsuario Direitos;

private:
    void MontaControles();
    QDate Vencimento(const QDate& inicio, const QDate& anterior, int parcela) const;
    bool Previsao() const { return cxRadioGroup1->ItemIndex() == 1; }
    // An open title the window edits gets the window's full save before instalments are made from it; it stays in edit.
    void GravaTituloEditado();
    void GeraParcela(int i, int quantidade, const QDate& vencimento, const NumeroParcelas& numero);

    TF_Titulo_Pagar_Detalhe* detalhe_;
};

}  // namespace kavri
