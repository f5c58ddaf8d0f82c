#pragma once
// Binds one control to one field of a data source: tells the control when to
// show the field again (open, close, scroll, a change of the row or state,
// a format or mask assigned to the field)
// and writes the control's value into the field, putting the query in the
// edit state first. Every data-aware control uses one; other controls (a
// numeric edit, say) can be bound the same way.
#include <QObject>
#include <QString>
#include <functional>

#include "DataSource.h"

namespace kavri::ui {

class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QObject* control);

    DataSource* GetDataSource() const { return source_; }
    void SetDataSource(DataSource* source);
    const QString& DataField() const { return fieldName_; }
    void SetDataField(const QString& fieldName);

    // The bound field of the current query, or nullptr (no source, query
    // closed, no such field).
    db::Field* field() const;
    // The query has a current row to show.
    bool hasRow() const;
    // Writing is possible: a field, not read-only, nor a data field of a
    // read-only query.
    bool canModify() const;
    // Edit state first (for data fields in browse), then the value; raises
    // what the dataset layer raises. No refresh comes back to the control.
    void write(const std::function<void(db::Field&)>& set);

    // Called whenever the control must show the field again.
    std::function<void()> onDataChange;

private:
    void refresh();
    void rowChanged(int row);

    DataSource* source_ = nullptr;
    QString fieldName_;
    bool writing_ = false;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace kavri::ui
