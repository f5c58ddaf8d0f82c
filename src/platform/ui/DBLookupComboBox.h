#pragma once
// Data-aware lookup combo: lists ListField of the rows of ListSource's query
// and stands for their KeyField. Choosing an entry makes its row the list
// query's current one and, when a data field is bound, writes the key into it.
#include <QComboBox>

#include "FieldDataLink.h"
#include "FocusEvents.h"

namespace kavri::ui {

class DBLookupComboBox : public QComboBox, public FocusEvents {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    FieldDataLink* DataLink() const { return link_; }
    void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
    void SetDataField(const QString& field) { link_->SetDataField(field); }

    void SetListSource(DataSource* source);
    DataSource* ListSource() const { return list_; }
    QString KeyField;
    QString ListField;

    // The key of the chosen entry; NULL when none is chosen.
    db::Value KeyValue() const;
    // Chooses the entry of that key (none when there is no such entry), as a
    // user's choice does.
    void SetKeyValue(const db::Value& key);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void fillList();
    void showField();
    void choose(int index);
    int indexOfKey(const db::Value& key) const;

    FieldDataLink* link_;
    DataSource* list_ = nullptr;
    std::vector<db::Value> keys_;
    bool filling_ = false;
    bool readOnly_ = false;
};

}  // namespace kavri::ui
