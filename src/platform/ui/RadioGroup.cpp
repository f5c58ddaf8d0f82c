/*
 * Builds each option as a button of one QButtonGroup whose id is its position, so ItemIndex,
 * SetItemIndex, ItemEnabled and Values all index the same list, and lays the buttons out in a grid
 * filled column by column; the group's idClicked goes out as itemChosen. DBRadioGroup links this
 * to a field: show picks the option whose value matches the field, and a user's choice writes that
 * option's value to the field, or, when read-only, just shows the field again.
 */
#include "RadioGroup.h"

#include <QRadioButton>
#include <QGridLayout>
#include <algorithm>

#include "EventGuard.h"
#include "FieldText.h"

namespace kavri::ui {

CustomRadioGroup::CustomRadioGroup(QWidget* parent)
    : QGroupBox(parent), FocusEvents(this), buttons_(new QButtonGroup(this)) {
    new QGridLayout(this);
    connect(buttons_, &QButtonGroup::idClicked, this, &CustomRadioGroup::itemChosen);
}

void CustomRadioGroup::SetItems(const QStringList& items) {
    // Old buttons go first, so the new ids start again at 0 and match the positions in items.
    for (QAbstractButton* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setFocusPolicy(Qt::StrongFocus);
        buttons_->addButton(b, i);
    }
    arrange();
    ItemsChanged();
}

void CustomRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    arrange();
}

void CustomRadioGroup::arrange() {
    auto* grid = static_cast<QGridLayout*>(layout());
    const int count = static_cast<int>(buttons_->buttons().size());
    // Rows per column, rounded up and at least 1 so an empty list still divides; 5 options in 2
    // columns give 3 rows, and option 3 lands at row 0, column 1.
    const int rows = std::max(1, (count + columns_ - 1) / columns_);
    for (int i = 0; i < count; ++i) {
        QAbstractButton* b = buttons_->button(i);
        // Taken out before being placed, so that a new arrangement moves each button instead of
        // adding it again.
        grid->removeWidget(b);
        grid->addWidget(b, i % rows, i / rows);
    }
}

QStringList CustomRadioGroup::Items() const {
    QStringList out;
    for (QAbstractButton* b : buttons_->buttons()) out << b->text();
    return out;
}

void CustomRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* b = buttons_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An index with no button (such as -1) unchecks the option; an exclusive group will not let
    // its checked button go off, so exclusivity is lifted for that one step.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

bool CustomRadioGroup::ItemEnabled(int index) const {
    const QAbstractButton* b = buttons_->button(index);
    return b && b->isEnabledTo(this);  // its own setting, whatever the group's
}

void CustomRadioGroup::SetItemEnabled(int index, bool enabled) {
    if (QAbstractButton* b = buttons_->button(index)) b->setEnabled(enabled);
}

DBRadioGroup::DBRadioGroup(QWidget* parent) : CustomRadioGroup(parent), link_(new FieldDataLink(this)) {
    link_->onDataChange = [this] { show(); };
    connectGuarded(this, &CustomRadioGroup::itemChosen, this, [this](int index) {
        // The click has already checked the option, so showing the field puts the check back where
        // the field says.
        if (readOnly_) {
            show();
            return;
        }
        link_->write([&](db::Field& f) { f.SetAsString(fromQ(valueOf(index))); });
    });
}

QString DBRadioGroup::valueOf(int index) const {
    if (index >= 0 && index < Values.size() && !Values[index].isEmpty()) return Values[index];
    const QStringList items = Items();
    return index >= 0 && index < items.size() ? items[index] : QString();
}

void DBRadioGroup::show() {
    const db::Field* f = link_->field();
    int index = -1;
    // No field, no row or a null value leave index at -1, which clears every option.
    if (f && link_->hasRow() && !f->IsNull()) {
        const QString v = toQ(f->AsString());
        for (int i = 0; i < Items().size(); ++i)
            if (index < 0 && valueOf(i) == v) index = i;
    }
    SetItemIndex(index);
}

}  // namespace kavri::ui
