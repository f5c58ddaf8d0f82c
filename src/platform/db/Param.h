#pragma once
// A ":name" parameter of a query: a value with a type, always bound, never
// spliced into the SQL. An empty text is bound as NULL.
#include <string>

#include "db/Value.h"

namespace kavri::db {

class Param {
public:
    explicit Param(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The value's kind. Sent to the server as: Money numeric, Date date,
    // DateTime timestamp, Boolean boolean, Blob bytea; texts and numbers
    // untyped, read by the server as the context asks (as a literal would be).
    FieldType DataType() const { return type_; }
    // Converts the current value to the new type.
    void SetDataType(FieldType type);

    bool IsNull() const { return db::IsNull(value_); }
    const Value& AsValue() const { return value_; }
    std::string AsString() const { return ToText(value_); }
    std::int64_t AsInteger() const { return ToInteger(value_); }
    double AsFloat() const { return ToFloat(value_); }
    Money AsMoney() const { return ToMoney(value_); }
    Date AsDate() const { return ToDate(value_); }
    DateTime AsDateTime() const { return ToDateTime(value_); }
    bool AsBoolean() const { return ToBoolean(value_); }

    void SetAsString(std::string value);
    void SetAsInteger(std::int64_t value) { Set(value, FieldType::Integer); }
    void SetAsFloat(double value) { Set(value, FieldType::Float); }
    void SetAsMoney(Money value) { Set(value, FieldType::Money); }
    void SetAsDate(Date value) { Set(value, FieldType::Date); }
    void SetAsDateTime(DateTime value) { Set(value, FieldType::DateTime); }
    void SetAsBoolean(bool value) { Set(value, FieldType::Boolean); }
    void SetAsBytes(Bytes value) { Set(std::move(value), FieldType::Blob); }
    // Takes the type of the value; a NULL keeps the current type.
    void SetValue(Value value);
    // NULL of a given type.
    void SetNull(FieldType type) { Set(Value{}, type); }
    // NULL, type kept.
    void Clear() { value_ = Value{}; }

private:
    void Set(Value value, FieldType type);

    std::string name_;
    FieldType type_ = FieldType::Unknown;
    Value value_;
};

}  // namespace kavri::db
