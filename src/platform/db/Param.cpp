#include "db/Param.h"

namespace kavri::db {

void Param::SetDataType(FieldType type) {
    // The value is converted before the type is stored, so a conversion that throws leaves both
    // unchanged.
    value_ = ConvertTo(value_, type);
    type_ = type;
}

void Param::SetAsString(std::string value) {
    if (value.empty())
        Set(Value{}, FieldType::String);
    else
        Set(std::move(value), FieldType::String);
}

void Param::SetValue(Value value) {
    const FieldType type = db::IsNull(value) ? type_ : TypeOf(value);
    // The type is taken from the text before an empty text becomes NULL, so the NULL keeps that
    // type instead of the old one.
    if (const auto* s = std::get_if<std::string>(&value); s && s->empty()) value = Value{};
    Set(std::move(value), type);
}

void Param::Set(Value value, FieldType type) {
    value_ = std::move(value);
    type_ = type;
}

}  // namespace kavri::db
