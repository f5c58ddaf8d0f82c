#pragma once
// Data-aware memo: the field's whole text, written as it is typed.
#include "FieldDataLink.h"
#include "FocusEvents.h"
#include "Memo.h"

namespace kavri::ui {

class DBMemo : public Memo, public FocusEvents {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

private:
    void show();
    FieldDataLink* link_;
    bool showing_ = false;
};

}  // namespace kavri::ui
