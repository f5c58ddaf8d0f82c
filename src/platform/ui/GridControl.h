#pragma once
// The grid of the component pack: a table view, or a banded view when bands
// are given (band captions in a header row above the column titles), with an
// optional footer of summaries, row colours, best fit, and sorting by a
// title click through the query's ORDER BY marker.
#include <QWidget>

#include "QueryTableView.h"
#include "TitleSort.h"

namespace kavri::ui {

class GridBandHeader;
class GridFooter;

class GridControl : public QWidget {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);

    void SetDataSource(DataSource* source);
    DataSource* GetDataSource() const { return view_->GetDataSource(); }
    db::Query* DataSet() const;
    QueryTableView* View() const { return view_; }
    QueryModel* Model() const { return view_->Model(); }

    int AddBand(const GridBand& band);
    int AddColumn(GridColumn column);
    GridColumn& Column(int index) { return Model()->column(index); }
    int ColumnByField(const QString& fieldName) const { return Model()->columnByField(fieldName); }

    void SetFooterVisible(bool visible);
    bool FooterVisible() const;
    QString FooterText(int column) const { return Model()->SummaryText(column); }

    void SetRowColour(std::function<std::optional<QColor>(int row)> colour);
    void SetRowTextColour(std::function<std::optional<QColor>(int row)> colour);
    void SetCellStyle(std::function<void(int row, int column, CellStyle& style)> style);
    void ApplyBestFit();
    // Title clicks re-sort the query by the clicked column's field (SortByColumn).
    void SetSortByTitleClick(bool on) { sortByTitleClick_ = on; }
    // Re-sorts the query by the column's field, ascending, descending when
    // the view shows that column sorted ascending, and shows the new sort.
    void SortByColumn(int column, WhereMarker whereMarker = WhereMarker::WhenNoOrderBy);

    // The columns in the order shown, hidden ones left out.
    QList<int> VisibleColumns() const;

private:
    void titleClicked(int column);

    QueryTableView* view_;
    GridBandHeader* bands_;
    GridFooter* footer_;
    bool sortByTitleClick_ = false;
};

}  // namespace kavri::ui
