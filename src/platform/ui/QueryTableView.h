#pragma once
// A table view over a query model that keeps its current row and the
// query's current row together, both ways, and reports title clicks. With
// multi-selection the selected rows are kept as bookmarks of the query, so
// they hold across scrolling, inserts and deletes, and, when key fields are
// given, across a reopen (a re-sort) by finding the same keys again. A
// column with a button hook edits in a line edit with a button; the button,
// and F3 in the cell, run the hook.
//
// When the rows arrive (an open, a reopen), when a row is removed and when
// a field's format changes, every column that has no width of its own and
// that the user has not resized takes the width its heading and its contents
// need (up to kMaxFitWidth; a column of numbers all it needs, so that no
// number is drawn cut); a row inserted widens those columns to what its own
// values need, and a value written into a field (also while its row is being
// edited) or refreshed widens the field's column, when the value does not
// fit, the other columns left as they are. Columns cut at kMaxFitWidth share
// the room the viewport has left, each up to what it needs, again whenever
// the viewport's width changes or a column's need grows. A cell whose text is drawn cut shows it whole as
// its tool tip.
// A reopen keeps the current column. The view's current row moving by
// itself while the query inserts or removes a row does not move the query.
#include <QHash>
#include <QSet>
#include <QTableView>

#include "QueryModel.h"

namespace kavri::ui {

class QueryTableView : public QTableView {
    Q_OBJECT
public:
    explicit QueryTableView(QWidget* parent = nullptr);

    void SetDataSource(DataSource* source);
    DataSource* GetDataSource() const { return source_; }
    QueryModel* Model() const { return model_; }

    // Current column (model index), -1 when none.
    int SelectedIndex() const;
    void SetSelectedIndex(int column);
    // The field of the current column; nullptr when none.
    db::Field* SelectedField() const;
    // The next visible column in the shown order, after the last back to the first.
    void SelectNextColumn();

    // Whole rows, several at once (Ctrl, Shift); off by default.
    void SetMultiSelect(bool on);
    bool MultiSelect() const { return multiSelect_; }
    // Fields, separated by ';', that name a row again after a reopen.
    void SetSelectionKey(const QString& fieldNames);
    // The selected rows as bookmarks of the query, in the query's row order.
    QList<db::Bookmark> SelectedBookmarks() const;
    void SelectBookmarks(const QList<db::Bookmark>& bookmarks);

    // The sort this view shows in its header; column -1: none.
    void SetSortIndicator(int column, Qt::SortOrder order);
    int SortColumn() const { return sortColumn_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }

    // Every column as wide as its heading and its contents, fixed widths included.
    void BestFit();
    static constexpr int kMaxFitWidth = 400;

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

signals:
    void TitleClick(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void followQuery();
    void applyColumns();
    bool fitted(int column) const;
    void fitColumns();
    void fitColumn(int column);
    void widenForRow(int row);
    void widenForValue(int row, const QString& fieldName);
    bool widenFor(int row, int column);
    bool numeric(int column) const;
    int fitWidth(int column, int need) const;
    void shareFreeWidth();
    void takeSelection();
    void showSelection();
    void rememberKeys();
    void findKeys();
    QString keyOf(int row) const;
    bool hasButton(const QModelIndex& index) const;
    void pressButton(const QModelIndex& index);

    DataSource* source_ = nullptr;
    QueryModel* model_ = nullptr;
    bool following_ = false;
    bool readOnly_ = false;
    bool multiSelect_ = false;
    bool showingSelection_ = false;
    QList<db::Bookmark> selected_;
    QStringList selectionKey_;
    QStringList keptKeys_;
    int keptColumn_ = -1;
    bool fitting_ = false;
    struct Fit {
        int width;  // what the fit gave the column, at most kMaxFitWidth
        int need;   // what its heading and values need
    };
    QHash<int, Fit> fits_;  // by column, for the columns the view fitted
    QSet<QString> userSized_;  // fields of the columns the user resized
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace kavri::ui
