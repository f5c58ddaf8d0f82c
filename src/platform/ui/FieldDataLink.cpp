#include "FieldDataLink.h"

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

FieldDataLink::FieldDataLink(QObject* control) : QObject(control) {}

void FieldDataLink::SetDataSource(DataSource* source) {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    source_ = source;
    if (source_) {
        connections_ << connect(source_, &DataSource::reset, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::dataSetChanged, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::scrolled, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::stateChanged, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::readOnlyChanged, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::rowRemoved, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::rowInserted, this, &FieldDataLink::refresh)
                     << connect(source_, &DataSource::rowChanged, this, &FieldDataLink::rowChanged)
                     << connect(source_, &DataSource::fieldFormatChanged, this,
                                [this](const QString& name) {
                                    if (name.compare(fieldName_, Qt::CaseInsensitive) == 0) refresh();
                                })
                     << connect(source_, &QObject::destroyed, this, [this] {
                            source_ = nullptr;
                            refresh();
                        });
    }
    refresh();
}

void FieldDataLink::SetDataField(const QString& fieldName) {
    fieldName_ = fieldName;
    refresh();
}

db::Field* FieldDataLink::field() const {
    db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!q || !q->Active() || fieldName_.isEmpty()) return nullptr;
    return q->FindField(fromQ(fieldName_));
}

bool FieldDataLink::hasRow() const {
    const db::Field* f = field();
    return f && (!f->DataSet().IsEmpty() || f->DataSet().State() == db::DataSetState::Insert);
}

bool FieldDataLink::canModify() const {
    const db::Field* f = field();
    return f && !f->ReadOnly && (f->Kind() != db::FieldKind::Data || !f->DataSet().ReadOnly());
}

void FieldDataLink::write(const std::function<void(db::Field&)>& set) {
    db::Field* f = field();
    if (!f || writing_) return;
    writing_ = true;
    try {
        db::Query& q = f->DataSet();
        if (f->Kind() == db::FieldKind::Data && q.State() == db::DataSetState::Browse) q.Edit();
        set(*f);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
}

void FieldDataLink::refresh() {
    if (!writing_ && onDataChange) guarded(parent(), onDataChange);
}

void FieldDataLink::rowChanged(int row) {
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (q && row == q->RecNo() - 1) refresh();
}

}  // namespace kavri::ui
