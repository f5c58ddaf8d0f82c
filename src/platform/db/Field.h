#pragma once
// A column of a query's current row. Data fields come from the SQL; calculated
// fields (set in OnCalcFields) and display fields (set by the window at any
// time, in any state) are added by the window and never written.
//
// Setting a data field needs the edit or insert state. Setting an empty text
// makes the field NULL, as the host's engine does.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "db/Value.h"

namespace kavri::db {

class Query;

enum class FieldKind { Data, Calculated, Display };

class Field;

// A presentation hint of a field (a format, a mask) read as text. Assigning
// it tells the controls bound to the field at once, whenever the window sets
// it (an after-open step included, after the controls were shown the rows).
class FieldFormat {
public:
    FieldFormat(const FieldFormat&) = delete;
    FieldFormat& operator=(const FieldFormat& other) { return *this = std::string(other.value_); }
    FieldFormat& operator=(std::string value);

    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    bool empty() const { return value_.empty(); }
    friend bool operator==(const FieldFormat& a, std::string_view b) { return a.value_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const FieldFormat& f) { return out << f.value_; }

private:
    friend class Field;
    explicit FieldFormat(Field& owner) : owner_(&owner) {}
    Field* owner_;
    std::string value_;
};

class Field {
public:
    Field(Query& owner, std::string name, FieldType type, FieldKind kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const std::string& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    FieldKind Kind() const { return kind_; }
    // Position among the query's fields (data fields first, in SQL order).
    int Index() const { return index_; }
    // Declared length of a char/varchar column; 0 when not known.
    int Size() const { return size_; }
    Query& DataSet() const { return *owner_; }

    bool IsNull() const;
    const Value& AsValue() const;
    std::string AsString() const { return ToText(AsValue()); }
    std::int64_t AsInteger() const { return ToInteger(AsValue()); }
    double AsFloat() const { return ToFloat(AsValue()); }
    Money AsMoney() const { return ToMoney(AsValue()); }
    Date AsDate() const { return ToDate(AsValue()); }
    DateTime AsDateTime() const { return ToDateTime(AsValue()); }
    bool AsBoolean() const { return ToBoolean(AsValue()); }
    Bytes AsBytes() const { return ToBytes(AsValue()); }

    // The value converted to the field's type; OnChange runs after the change.
    void SetValue(const Value& value);
    void SetAsString(std::string_view value) { SetValue(Value(std::string(value))); }
    void SetAsInteger(std::int64_t value) { SetValue(Value(value)); }
    void SetAsFloat(double value) { SetValue(Value(value)); }
    void SetAsMoney(Money value) { SetValue(Value(value)); }
    void SetAsDate(Date value) { SetValue(Value(value)); }
    void SetAsDateTime(DateTime value) { SetValue(Value(value)); }
    void SetAsBoolean(bool value) { SetValue(Value(value)); }
    void SetAsBytes(Bytes value) { SetValue(Value(std::move(value))); }
    void Clear() { SetValue(Value{}); }

    // The value as read from the server or as of the last CommitUpdates
    // (NULL for a row being inserted). What ":OLD_name" binds.
    const Value& OldValue() const;
    // Set by a change in the current edit or insert; cleared by Post and Cancel.
    bool Modified() const;

    // Runs after each change of the value through a setter.
    std::function<void(Field&)> OnChange;

    // Presentation hints for the controls and grids; the layer does not use them.
    std::string DisplayLabel;
    // Numeric pictures (",0.00"): the text shown, and the text to edit while
    // a control has the focus (empty: the plain number).
    FieldFormat DisplayFormat{*this};
    FieldFormat EditFormat{*this};
    // The host's edit mask ("999.999.999-99;0;_") of the edits bound to the
    // field that have none of their own.
    FieldFormat EditMask{*this};
    bool ReadOnly = false;
    bool Visible = true;

private:
    friend class Query;
    friend class FieldFormat;
    void FormatChanged();

    Query* owner_;
    std::string name_;
    FieldType type_;
    FieldKind kind_;
    int index_ = -1;
    int size_ = 0;
};

}  // namespace kavri::db
