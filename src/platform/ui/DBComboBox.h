#pragma once
// Data-aware combo box: the field holds the chosen (or typed) item text.
// Read-only keeps it enabled but refuses changes.
#include <QComboBox>

#include "FieldDataLink.h"
#include "FocusEvents.h"

namespace kavri::ui {

class DBComboBox : public QComboBox, public FocusEvents {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void show();
    FieldDataLink* link_;
    bool showing_ = false;
    bool readOnly_ = false;
};

}  // namespace kavri::ui
