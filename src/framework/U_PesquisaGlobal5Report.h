#pragma once
// The multi-select search dialog: the caller's SELECT on the pack's grid
// with eleven columns bound by position (a tick column, nine data columns,
// a hidden active flag), ticks kept in memory only, the word search with
// operators, and the "Ativos"/"Inativos" filter on an active-flag column.
// Driven by a parameter record reset after every call. One instance lives
// from LibInit to LibExit.
#include <QCheckBox>
#include <QColor>
#include <functional>
#include <optional>

#include "C_PesquisaOperadores.h"
#include "ui/GridControl.h"

namespace kavri {

struct TParametrosPesquisa {
    std::string Sql;
    int ResultField = 1;      // 0-based among all result columns (SEL counts)
    int DefaultField = 2;     // 1-based in the column list, without the active flag and SEL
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
    static constexpr int grdColunSelecionado = 0;  // column indexes of cxGrid1
    static constexpr int grdAtivo = 10;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QToolButton* B_Localiza;

    void LimpaParametros() { parametrosPesquisa = {}; }
    // After OK the chosen texts; nothing when cancelled. A failure before the
    // window shows or while the result is built raises, the parameters reset.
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
    void Word_SearchChange();
    // Red for a row whose active flag is not 1, black otherwise.
    QColor CorDoTexto(int row) const;

protected:
    void AoPreparar(pgStyle) override {}

private:
    void MontaConsulta();
    void VinculaColunas();
    QStringList Resultado() const;
    // Sets SEL on every row from its current value, back on the current row.
    void MarcaTodos(const std::function<int(int)>& novo);

    std::string colunaAtivo_;  // the active-flag column as the server names it; empty: none
    std::string filtroAtivo_;  // the line after the ORDER BY marker that keeps active or inactive rows
    bool melhorLargura_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace kavri
