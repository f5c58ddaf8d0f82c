#pragma once
// Data-aware edit box, date edit and calculator (numeric) edit, each with
// its enter and exit events.
#include <QLineEdit>

#include "FocusEvents.h"
#include "LineEditLink.h"

namespace kavri::ui {

class DBEdit : public QLineEdit, public FocusEvents {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

    // Typed and pasted text turns into capitals (accented letters too) before
    // it reaches the field; what the field holds is shown as it is.
    bool UpperCase() const { return upperCase_; }
    void SetUpperCase(bool on);

    // The edit mask in the host's syntax ("999.999.999-99;0;_"), as the
    // windows set it; empty: the field's, else none. Both hide QLineEdit's,
    // which speak Qt's syntax: inputMask() gives the host mask in force.
    void setInputMask(const QString& hostMask) { link_->SetEditMask(hostMask); }
    QString inputMask() const { return link_->ShownMask(); }

private:
    LineEditLink* link_;
    bool upperCase_ = false;
};

// The pack's date edit: a date typed through the mask "99/99/9999".
class DateEdit : public QLineEdit, public FocusEvents {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    // Invalid when empty or not a date.
    QDate Date() const;
    void SetDate(const QDate& date);
};

class DBDateEdit : public DateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

private:
    LineEditLink* link_;
};

// The pack's data-aware calculator edit: a number, aligned right.
class DBCalcEdit : public QLineEdit, public FocusEvents {
    Q_OBJECT
public:
    explicit DBCalcEdit(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

private:
    LineEditLink* link_;
};

}  // namespace kavri::ui
