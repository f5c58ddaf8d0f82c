#pragma once
// The older browse window: the descendant's main query in a grid, filtered
// through the field filter dialog (its criterion, sort and extra condition
// kept between uses), sorted by title clicks that alternate the direction,
// and a current row refreshed from the server without reopening.
#include "C_EntryGrid.h"
#include "db/Query.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_EntryGrid2 : public TF_EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    QAction* Permissoes1;  // no action

    db::Query* MainTable = nullptr;        // the descendant's query
    db::Query* MainTableFiltro = nullptr;  // the query filtering rewrites; MainTable when unset at show
    std::string SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;

    void SetMaintableFiltro(db::Query* query) { MainTableFiltro = query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The filter run hidden with an extra condition given in code.
    void AplicaFiltro(const QString& condicaoExtra);
    // Refreshes the current row of MainTable from the server by its key
    // column (one of MainTable's fields), writing nothing and leaving other
    // rows' pending changes pending; a row gone from the server is left as it
    // is. Raises when the current row holds changes not yet written.
    void AtualizaValueFields(const std::string& chave);

    void FormShow() override;
    bool FormKeyPress(QKeyEvent* key) override;
    void B_FiltroClick() override;
    void B_PrintClick() override;
    // Bound by descendants to a data grid's title click: sorts its query by
    // the column, ascending first, then alternating.
    void OnCliqueTitulo(ui::QueryTableView* grid, int column);

private:
    void Filtra(bool oculto, const QString& condicaoExtra);
    // The buttons and menu entries the rights allow.
    void AplicaDireitos();

    // Follows the MainTable shown, to close it at the end: a descendant's own
    // query is destroyed before this base, and then there is nothing to close.
    ui::DataSource* mostrada_;
};

}  // namespace kavri
