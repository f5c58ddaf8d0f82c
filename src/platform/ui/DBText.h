#pragma once
// Data-aware label: the field's display text on the current row, never
// written. Rebinding it (another source or field) shows the new field at once.
#include <QLabel>

#include "FieldDataLink.h"

namespace kavri::ui {

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

private:
    void show();
    FieldDataLink* link_;
};

}  // namespace kavri::ui
