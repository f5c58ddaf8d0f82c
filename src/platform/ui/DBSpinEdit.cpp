#include "DBSpinEdit.h"

#include <algorithm>
#include <limits>

#include "EventGuard.h"

namespace kavri::ui {

DBSpinEdit::DBSpinEdit(QWidget* parent) : QSpinBox(parent), FocusEvents(this), link_(new FieldDataLink(this)) {
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    link_->onDataChange = [this] { showField(); };
    connectGuarded(this, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing_) link_->write([&](db::Field& f) { f.SetAsInteger(value); });
    });
}

// A NULL, no row or no field shows 0, or the bound of the range nearest to it.
void DBSpinEdit::showField() {
    const db::Field* f = link_->field();
    const std::int64_t v = f && link_->hasRow() && !f->IsNull() ? f->AsInteger() : 0;
    showing_ = true;
    setValue(static_cast<int>(std::clamp<std::int64_t>(v, minimum(), maximum())));
    showing_ = false;
}

}  // namespace kavri::ui
