/*
 * A field keeps no value of its own. Its value, old value and modified flag are asked of the
 * owning Query, and a changed format is passed to the Query through the field.
 */
#include "db/Field.h"

#include "db/Query.h"

namespace kavri::db {

Field::Field(Query& owner, std::string name, FieldType type, FieldKind kind)
    : owner_(&owner), name_(std::move(name)), type_(type), kind_(kind) {
    DisplayLabel = name_;
}

FieldFormat& FieldFormat::operator=(std::string value) {
    // Assigning the same text again notifies no one.
    if (value == value_) return *this;
    value_ = std::move(value);
    owner_->FormatChanged();
    return *this;
}

void Field::FormatChanged() { owner_->FieldFormatChanged(*this); }

bool Field::IsNull() const { return db::IsNull(AsValue()); }

const Value& Field::AsValue() const { return owner_->FieldValue(*this); }

void Field::SetValue(const Value& value) { owner_->SetFieldValue(*this, value); }

const Value& Field::OldValue() const { return owner_->FieldOldValue(*this); }

bool Field::Modified() const { return owner_->FieldModified(*this); }

}  // namespace kavri::db
