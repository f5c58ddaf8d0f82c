#include "DataSource.h"

#include "FieldText.h"

namespace kavri::ui {

DataSource::DataSource(QObject* parent, db::Query* dataSet) : QObject(parent) { SetDataSet(dataSet); }

DataSource::~DataSource() {
    if (dataSet_) dataSet_->RemoveListener(this);
}

void DataSource::SetDataSet(db::Query* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->RemoveListener(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddListener(this);
    emit dataSetChanged();
}

void DataSource::QueryDestroyed(db::Query&) {
    dataSet_ = nullptr;
    emit dataSetChanged();
}

void DataSource::FieldChanged(db::Query&, int row, db::Field& field) { emit fieldChanged(row, toQ(field.FieldName())); }

void DataSource::FieldFormatChanged(db::Query&, db::Field& field) { emit fieldFormatChanged(toQ(field.FieldName())); }

QList<QMetaObject::Connection> FollowEveryChange(DataSource* source, const QObject* context, const std::function<void()>& f) {
    auto again = [f] { f(); };
    return {QObject::connect(source, &DataSource::reset, context, again),
            QObject::connect(source, &DataSource::dataSetChanged, context, again),
            QObject::connect(source, &DataSource::rowInserted, context, again),
            QObject::connect(source, &DataSource::rowRemoved, context, again),
            QObject::connect(source, &DataSource::rowChanged, context, again),
            QObject::connect(source, &DataSource::scrolled, context, again),
            QObject::connect(source, &DataSource::stateChanged, context, again),
            QObject::connect(source, &DataSource::readOnlyChanged, context, again),
            QObject::connect(source, &DataSource::fieldFormatChanged, context, again)};
}

}  // namespace kavri::ui
