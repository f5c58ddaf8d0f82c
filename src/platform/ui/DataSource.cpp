#include "DataSource.h"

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

}  // namespace kavri::ui
