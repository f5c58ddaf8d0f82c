#include "QueryTableView.h"

#include <QHeaderView>

#include "EventGuard.h"

namespace kavri::ui {

QueryTableView::QueryTableView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &QueryTableView::TitleClick);
}

void QueryTableView::SetDataSource(DataSource* source) {
    source_ = source;
    auto* old = model_;
    model_ = new QueryModel(source, this);
    model_->ReadOnly = readOnly_;
    setModel(model_);
    delete old;
    connect(source_, &DataSource::scrolled, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::reset, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::rowInserted, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::rowRemoved, this, &QueryTableView::followQuery);
    connect(model_, &QAbstractItemModel::modelReset, this, &QueryTableView::applyColumns);
    applyColumns();
    followQuery();
}

void QueryTableView::applyColumns() {
    for (int c = 0; c < model_->columnCount(); ++c) {
        setColumnHidden(c, !model_->column(c).Visible);
        if (model_->column(c).Width > 0) setColumnWidth(c, model_->column(c).Width);
    }
}

void QueryTableView::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (model_) model_->ReadOnly = readOnly;
}

int QueryTableView::SelectedIndex() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void QueryTableView::SetSelectedIndex(int column) {
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(model()->index(row, column));
}

db::Field* QueryTableView::SelectedField() const { return model_ ? model_->field(SelectedIndex()) : nullptr; }

void QueryTableView::SelectNextColumn() {
    QHeaderView* h = horizontalHeader();
    const int count = h->count();
    if (count == 0) return;
    const int current = SelectedIndex();
    const int startVisual = current < 0 ? -1 : h->visualIndex(current);
    for (int step = 1; step <= count; ++step) {
        const int logical = h->logicalIndex((startVisual + step) % count);
        if (!isColumnHidden(logical)) {
            SetSelectedIndex(logical);
            return;
        }
    }
}

void QueryTableView::followQuery() {
    db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!q || !q->Active() || following_) return;
    const int row = q->RecNo() - 1;
    if (row < 0 || row >= model_->rowCount()) return;
    int column = SelectedIndex();
    if (column < 0 || isColumnHidden(column)) {
        column = 0;
        while (column < model_->columnCount() && isColumnHidden(column)) ++column;
    }
    if (currentIndex().row() == row && currentIndex().column() == column) return;
    following_ = true;
    setCurrentIndex(model_->index(row, column));
    following_ = false;
}

void QueryTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || current.row() == previous.row()) return;
    db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!q || !q->Active() || q->RecNo() == current.row() + 1) return;
    following_ = true;
    guarded(this, [&] { q->SetRecNo(current.row() + 1); });
    following_ = false;
    followQuery();
}

}  // namespace kavri::ui
