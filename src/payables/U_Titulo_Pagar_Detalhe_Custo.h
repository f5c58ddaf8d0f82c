#pragma once
// The cost-row editor ("Distribuição Financeira"): one cost row of the title
// detail window, its commitment, cost object and accounting history with
// their lookups and exits, and the unified chart's account check, which the
// detail window's store checks run too.
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <string>

#include "db/Query.h"
#include "framework/C_DetailGrid2.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBText.h"

namespace kavri {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* detalhe);

    int plano_contas_unificado = 0;

    ui::DBEdit* DBEdit1;  // value
    QLabel* Label3;
    ui::DBEdit* DBEdit3;  // commitment
    QToolButton* b_empenho;
    ui::DBText* DBText2;
    ui::DBEdit* DBEdit2;  // cost object
    QToolButton* b_objeto;
    ui::DBText* DBText1;
    QLabel* L_Conta_Contabil;
    ui::DBMemo* DBMemo1;
    QFrame* Panelhistorico;
    ui::DBEdit* DBEdit4;  // accounting history
    QToolButton* btn_historico;
    ui::DBText* DBText4;
    ui::DBText* DBTextDistribuido;
    ui::DBText* DBTextADistribuir;

    db::Query Q_ContaContabil;

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_GravaClick() override;
    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void verifica_conta_contabil(const db::Value& codigoEmpenho);
    // possui_objeto_custo of the account last checked; 0 when none was found.
    long long ObjetosDaConta() const;

private:
    void MontaControles();
    void MontaPesquisas();
    bool Unificado() const { return plano_contas_unificado == 1; }
    db::Query& Linha() const;
    db::Value Empresa() const;
    void HabilitaObjeto(bool habilitado);
    QString ContaDoObjeto(const db::Value& objeto, bool exigeVinculo) const;

    TF_Titulo_Pagar_Detalhe* detalhe_;
};

}  // namespace kavri
