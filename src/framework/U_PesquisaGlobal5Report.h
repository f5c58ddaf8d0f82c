#pragma once
// The multi-select search dialog: the caller's SELECT on the pack's grid
// with eleven columns bound by position (a tick column, nine data columns,
// a hidden active flag), ticks kept in memory only, the word search with
// operators, and the "Ativos"/"Inativos" filter on an active-flag column.
// Driven by a parameter record reset after every call. One instance lives
// from LibInit to LibExit.
#include <QCheckBox>
#include <QVariant>
#include <optional>

#include "C_PesquisaOperadores.h"
#include "ui/GridControl.h"

namespace kavri {

struct TParametrosPesquisa {
    std::string Sql;
    int ResultField = 1;      // 0-based among all result columns (SEL counts)
    int DefaultField = 2;     // 1-based in the column list
    int DefaultOperator = 3;  // 1-based: "Contendo"
    std::string nomeCampoAtivo;
    pgStyle Style = pgWordSearch;  // kept; the word search is always offered
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaOperadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    ui::GridControl* cxGrid1;
    ui::QueryTableView* cxGrid1DBTableView1;
    int grdColunSelecionado = 0;  // column indexes of cxGrid1
    int grdAtivo = 10;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QToolButton* B_Localiza;

    void LimpaParametros() { parametrosPesquisa = {}; }
    // After OK the chosen texts; nothing when cancelled or when the dialog failed.
    std::optional<QStringList> Open();

    // Searches; earlier ticks are lost; one row found presses OK.
    void B_LocalizaClick();
    void Pesquisar1Click() override { B_LocalizaClick(); }
    void Localizar1Click() override;
    void DBGrid1TitleClick(int column) override;
    void cxGrid1DblClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

protected:
    void AoPreparar(pgStyle) override {}

private:
    void MontaConsulta();
    void VinculaColunas();
    QStringList Resultado() const;
    // Sets SEL on every row: 1, 0, or its opposite.
    void MarcaTodos(const std::function<int(int)>& novo);
    bool Inativa(int row) const;

    bool palavraEmUso_ = false;
    bool melhorLargura_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace kavri
