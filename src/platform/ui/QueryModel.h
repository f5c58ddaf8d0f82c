#pragma once
// A table model over the query of a data source: one row per row of the
// query, one column per grid column (every field when no column was given).
// Edits go to the query's field on the row edited; the footer summaries are
// computed over all rows. What paints never throws: a failing cell is drawn
// plain and the failure reported once after the paint.
#include <QAbstractTableModel>
#include <optional>

#include "DataSource.h"
#include "GridColumn.h"

namespace kavri::ui {

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(DataSource* source, QObject* parent = nullptr);

    DataSource* GetDataSource() const { return source_; }
    db::Query* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

    int addColumn(GridColumn column);
    GridColumn& column(int index) { return columns_[index]; }
    const GridColumn& column(int index) const { return columns_[index]; }
    int columnByField(const QString& fieldName) const;  // -1 when none
    QList<int> columnsOfField(const QString& fieldName) const;  // every column that shows it
    // The query's field behind a column; nullptr when the query is closed.
    db::Field* field(int column) const;
    QString caption(int column) const;

    bool ReadOnly = false;
    // Background and text colour of a row; nullopt: the view's own.
    std::function<std::optional<QColor>(int row)> RowColour;
    std::function<std::optional<QColor>(int row)> RowTextColour;
    // Per cell, over the row's colours: the style starts from them and the
    // hook sets what it wants (the query's row is `row`, 0-based).
    std::function<void(int row, int column, CellStyle& style)> OnCellStyle;
    // Header colour of each column's band (banded views).
    QList<GridBand> Bands;

    QString SummaryText(int column) const;

    // True while the query inserts or removes a row: a current row that the
    // views move on their own meanwhile is not a row the user chose.
    bool ChangingRows() const { return changingRows_; }

    // For paint code over this model: runs f; its failure is reported after
    // the paint, once until the model is reset; false when f failed. A
    // template: data() runs through it for every cell and role painted.
    template <class F>
    bool PaintSafely(F&& f) const {
        try {
            f();
            return true;
        } catch (...) {
            reportPaintFailure();
            return false;
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void summariesChanged();

private:
    void beginReset();
    void endReset();
    // False when the column's validate hook refused the typed text.
    bool writeCell(int row, int column, const QVariant& value, int role);
    CellStyle styleOf(int row, int column) const;
    QVariant cellData(const QModelIndex& index, int role) const;
    // Inside PaintSafely's catch: hands the current failure to reportAfterPaint.
    void reportPaintFailure() const;
    void autoColumns();

    DataSource* source_;
    QList<GridColumn> columns_;
    bool automatic_ = true;
    bool resetting_ = false;
    bool changingRows_ = false;
    mutable bool paintFailureReported_ = false;
};

}  // namespace kavri::ui
