#pragma once
// Radio groups: a framed list of options with one chosen (ItemIndex, -1 for
// none), each option enabled on its own, standing in one column or in
// several filled down each in turn. DBRadioGroup keeps the chosen option's value in a field. The focus
// on any option is the group's: its enter and exit events are the group's.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include "FieldDataLink.h"
#include "FocusEvents.h"

namespace kavri::ui {

class CustomRadioGroup : public QGroupBox, public FocusEvents {
    Q_OBJECT
public:
    explicit CustomRadioGroup(QWidget* parent = nullptr);
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const { return buttons_->checkedId(); }
    void SetItemIndex(int index);
    // One option on or off: a disabled option takes neither a click nor a
    // key, while the program can still choose it (a row holding its value
    // shows it). New items start enabled.
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    // The options stand in this many columns (one at first), the first
    // column filled from the top before the next: the order Tab walks them.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

signals:
    // The user chose another option.
    void itemChosen(int index);

protected:
    // After SetItems made the new options.
    virtual void ItemsChanged() {}

private:
    void arrange();
    QButtonGroup* buttons_;
    int columns_ = 1;
};

class RadioGroup : public CustomRadioGroup {
    Q_OBJECT
public:
    using CustomRadioGroup::CustomRadioGroup;
};

class DBRadioGroup : public CustomRadioGroup {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }
    // The field value of each option; empty: the option's caption.
    QStringList Values;

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

protected:
    // New options show the field's value again (set Values first).
    void ItemsChanged() override { show(); }

private:
    QString valueOf(int index) const;
    void show();
    FieldDataLink* link_;
    bool readOnly_ = false;
};

}  // namespace kavri::ui
