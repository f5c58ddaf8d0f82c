#pragma once
// Data-aware check box: ticked when the field's text equals ValueChecked.
#include <QCheckBox>

#include "FieldDataLink.h"
#include "FocusEvents.h"

namespace kavri::ui {

class DBCheckBox : public QCheckBox, public FocusEvents {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

    // The field's texts for ticked and unticked ("True" and "False" until set).
    void SetValues(const QString& checked, const QString& unchecked);

private:
    void show();
    FieldDataLink* link_;
    QString valueChecked_ = QStringLiteral("True");
    QString valueUnchecked_ = QStringLiteral("False");
};

}  // namespace kavri::ui
