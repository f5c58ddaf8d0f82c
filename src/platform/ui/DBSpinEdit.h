#pragma once
// Data-aware spin box: a whole number of a field, typed or stepped, written
// into the field at each change. Only numbers within the range (the whole
// int range until set) can be typed; a text left below the minimum goes back
// to the last number when the focus leaves.
#include <QSpinBox>

#include "FieldDataLink.h"
#include "FocusEvents.h"

namespace kavri::ui {

class DBSpinEdit : public QSpinBox, public FocusEvents {
    Q_OBJECT
public:
    explicit DBSpinEdit(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

private:
    void showField();
    FieldDataLink* link_;
    bool showing_ = false;
};

}  // namespace kavri::ui
