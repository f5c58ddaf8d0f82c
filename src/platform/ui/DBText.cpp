#include "DBText.h"

#include "FieldText.h"

namespace kavri::ui {

DBText::DBText(QWidget* parent) : QLabel(parent), link_(new FieldDataLink(this)) {
    link_->onDataChange = [this] { show(); };
}

void DBText::show() {
    const db::Field* f = link_->field();
    setText(f && link_->hasRow() ? DisplayText(*f) : QString());
}

}  // namespace kavri::ui
