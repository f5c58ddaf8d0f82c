#include "DBLookupComboBox.h"

#include <QKeyEvent>

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), FocusEvents(this), link_(new FieldDataLink(this)) {
    link_->onDataChange = [this] { showField(); };
    // Items come after the first show (a list opened later): the box follows them.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connectGuarded(this, &QComboBox::activated, this, [this](int index) { choose(index); });
}

void DBLookupComboBox::SetListSource(DataSource* source) {
    if (list_) list_->disconnect(this);
    list_ = source;
    if (list_) {
        connectGuarded(list_, &DataSource::reset, this, [this] { fillList(); });
        connectGuarded(list_, &DataSource::dataSetChanged, this, [this] { fillList(); });
    }
    fillList();
}

void DBLookupComboBox::fillList() {
    filling_ = true;
    clear();
    keys_.clear();
    db::Query* q = list_ ? list_->DataSet() : nullptr;
    const db::Field* key = q && q->Active() ? q->FindField(fromQ(KeyField)) : nullptr;
    const db::Field* text = q && q->Active() ? q->FindField(fromQ(ListField)) : nullptr;
    if (key && text) {
        for (int row = 0; row < q->RecordCount(); ++row) {
            keys_.push_back(q->ValueAt(row, key->Index()));
            addItem(DisplayText(q->ValueAt(row, text->Index())));
        }
    }
    setCurrentIndex(-1);
    filling_ = false;
    showField();
}

int DBLookupComboBox::indexOfKey(const db::Value& key) const {
    if (db::IsNull(key)) return -1;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (db::SameValue(keys_[i], key)) return int(i);
    return -1;
}

void DBLookupComboBox::showField() {
    if (filling_ || !link_->GetDataSource()) return;
    const db::Field* f = link_->field();
    setCurrentIndex(f && link_->hasRow() ? indexOfKey(f->AsValue()) : -1);
}

db::Value DBLookupComboBox::KeyValue() const {
    const int i = currentIndex();
    return i >= 0 && i < int(keys_.size()) ? keys_[std::size_t(i)] : db::Value{};
}

void DBLookupComboBox::SetKeyValue(const db::Value& key) {
    const int i = indexOfKey(key);
    setCurrentIndex(i);
    if (i >= 0) choose(i);
}

void DBLookupComboBox::choose(int index) {
    if (readOnly_) {
        showField();
        return;
    }
    const db::Value key = KeyValue();
    if (index < 0 || db::IsNull(key)) return;
    if (db::Query* q = list_ ? list_->DataSet() : nullptr) q->Locate(fromQ(KeyField), {key});
    if (link_->GetDataSource()) link_->write([&](db::Field& f) { f.SetValue(key); });
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* e) {
    const bool navigation = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (readOnly_ && !navigation) return e->ignore();
    QComboBox::keyPressEvent(e);
}

void DBLookupComboBox::mousePressEvent(QMouseEvent* e) {
    if (!readOnly_) QComboBox::mousePressEvent(e);
}

void DBLookupComboBox::wheelEvent(QWheelEvent* e) {
    if (!readOnly_) QComboBox::wheelEvent(e);
}

}  // namespace kavri::ui
