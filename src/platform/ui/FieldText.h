#pragma once
// Field values as the controls show them and as the user types them, in the
// library's pt-BR formats.
#include <QString>
#include <optional>

#include "db/Field.h"
#include "db/Value.h"

namespace kavri::ui {

// The value shown: the picture applies to numbers (FormatFloat pictures);
// empty picture: money with two decimals, other numbers as they are.
QString DisplayText(const db::Value& value, const QString& picture = {});
QString DisplayText(const db::Field& field);
// The text to edit: numbers without grouping, dates "dd/mm/yyyy".
QString EditText(const db::Value& value);
// A typed text as a value of the type; empty text is NULL; nullopt when the
// text is not a value of that type.
std::optional<db::Value> ValueFromText(const QString& text, db::FieldType type);
// Writes typed text into a field; raises with "'text' não é um valor válido"
// when the text does not convert.
void SetFieldText(db::Field& field, const QString& text);

QString toQ(const std::string& s);
std::string fromQ(const QString& s);

}  // namespace kavri::ui
