#pragma once
// A data source (DS_...): the link between one query and the controls and
// grids that show it. It follows the query through the dataset layer's
// listener and passes every change on as a Qt signal.
#include <QList>
#include <QObject>
#include <functional>

#include "db/Query.h"

namespace kavri::ui {

class DataSource : public QObject, private db::QueryListener {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr, db::Query* dataSet = nullptr);
    ~DataSource() override;

    db::Query* DataSet() const { return dataSet_; }
    void SetDataSet(db::Query* dataSet);
    db::DataSetState State() const { return dataSet_ ? dataSet_->State() : db::DataSetState::Inactive; }

signals:
    void dataSetChanged();  // another query, or the query was destroyed
    void aboutToReset();
    void reset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    // A value was put into the field of the row (db::QueryListener::FieldChanged); rowChanged follows.
    void fieldChanged(int row, const QString& fieldName);
    void scrolled(int row);
    void stateChanged(db::DataSetState state);
    void readOnlyChanged(bool readOnly);
    // A display or edit format or the edit mask of the field was assigned.
    void fieldFormatChanged(const QString& fieldName);

private:
    void QueryAboutToReset(db::Query&) override { emit aboutToReset(); }
    void QueryReset(db::Query&) override { emit reset(); }
    void RowAboutToBeInserted(db::Query&, int row) override { emit rowAboutToBeInserted(row); }
    void RowInserted(db::Query&, int row) override { emit rowInserted(row); }
    void RowAboutToBeRemoved(db::Query&, int row) override { emit rowAboutToBeRemoved(row); }
    void RowRemoved(db::Query&, int row) override { emit rowRemoved(row); }
    void RowChanged(db::Query&, int row) override { emit rowChanged(row); }
    void FieldChanged(db::Query&, int row, db::Field& field) override;
    void Scrolled(db::Query&, int row) override { emit scrolled(row); }
    void StateChanged(db::Query&, db::DataSetState state) override { emit stateChanged(state); }
    void ReadOnlyChanged(db::Query&, bool readOnly) override { emit readOnlyChanged(readOnly); }
    void FieldFormatChanged(db::Query&, db::Field& field) override;
    void QueryDestroyed(db::Query&) override;

    db::Query* dataSet_ = nullptr;
};

// Runs f, while context lives, after every change the source reports (for
// controls that show the whole query again on any of them).
QList<QMetaObject::Connection> FollowEveryChange(DataSource* source, const QObject* context, const std::function<void()>& f);

}  // namespace kavri::ui
