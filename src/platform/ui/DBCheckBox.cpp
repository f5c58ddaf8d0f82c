/*
 * Binds a check box to a field through a FieldDataLink. show() sets the tick from the field on
 * each data change. A click writes back through the link, with Boolean fields taking the state
 * directly and other fields the matching value text; show() uses setChecked, which does not emit
 * clicked.
 */
#include "DBCheckBox.h"

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), FocusEvents(this), link_(new FieldDataLink(this)) {
    link_->onDataChange = [this] { show(); };
    connectGuarded(this, &QAbstractButton::clicked, this, [this](bool checked) {
        link_->write([&](db::Field& f) {
            if (f.DataType() == db::FieldType::Boolean) f.SetAsBoolean(checked);
            else f.SetAsString(fromQ(checked ? valueChecked_ : valueUnchecked_));
        });
    });
}

void DBCheckBox::SetValues(const QString& checked, const QString& unchecked) {
    valueChecked_ = checked;
    valueUnchecked_ = unchecked;
    show();
}

void DBCheckBox::show() {
    const db::Field* f = link_->field();
    // Unticked with no field, no row or a null value; the comparison ignores case, so "TRUE"
    // matches "True".
    const bool checked = f && link_->hasRow() && !f->IsNull() &&
                         QString::compare(toQ(f->AsString()), valueChecked_, Qt::CaseInsensitive) == 0;
    setChecked(checked);
}

}  // namespace kavri::ui
