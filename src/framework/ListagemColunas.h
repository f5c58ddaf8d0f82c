#pragma once
// The columns of a grid listing: one bold title on the column-header band
// and one data text on the detail band per column, placed left to right
// from the grid's columns, and the rows read from the grid's query.
#include <QList>
#include <QStringList>

#include "U_Relatorio_Default.h"
#include "db/Query.h"
#include "ui/QueryTableView.h"

namespace kavri {

// One column of a grid as a listing needs it.
struct ColunaGrid {
    QString titulo;
    int largura = 0;
    QString campo;
    // The field's type; Unknown while the query is closed.
    db::FieldType tipo = db::FieldType::Unknown;
    Qt::Alignment alinhamentoTitulo;
};

// The grid's columns in the order shown, all of them or the visible ones.
QList<ColunaGrid> ColunasDoGrid(const ui::QueryTableView& grid, bool soVisiveis);
// The numeric types of the listings' alignment rules.
bool CampoNumerico(db::FieldType tipo);

class TColunasListagem : public report::ReportData {
public:
    // The listing's page: its header and footer lines are not drawn.
    explicit TColunasListagem(TF_Relatorio_Default& relatorio);

    // Takes the grid's data set for the listing's rows; false when the grid
    // has none (the listing stays empty).
    bool LigaAoGrid(const ui::QueryTableView& grid);
    // After the last column placed. A column that overflows the portrait
    // page turns it to landscape (the footer follows the wider page); one
    // that overflows the landscape page too is left out.
    void AdicionaColuna(const ColunaGrid& coluna, Qt::Alignment alinhamentoTitulo, Qt::Alignment alinhamentoDados);

    int RowCount() const override;
    QString Text(int row, int column) const override;

private:
    TF_Relatorio_Default& relatorio_;
    const db::Query* dataSet_ = nullptr;
    // The field of each data text, by its column number.
    QStringList campos_;
};

}  // namespace kavri
