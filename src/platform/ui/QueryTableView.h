#pragma once
// A table view over a query model that keeps its current row and the
// query's current row together, both ways, and reports title clicks.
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

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

signals:
    void TitleClick(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followQuery();
    void applyColumns();

    DataSource* source_ = nullptr;
    QueryModel* model_ = nullptr;
    bool following_ = false;
    bool readOnly_ = false;
};

}  // namespace kavri::ui
