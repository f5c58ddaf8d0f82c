#pragma once
// Field values as the controls show them and as the user types them, in the
// library's pt-BR formats.
#include <QDateTime>
#include <QString>
#include <optional>

#include "db/Field.h"
#include "db/Value.h"

namespace kavri::ui {

// The value shown: the picture applies to numbers (FormatFloat pictures);
// with no picture a number shows all its digits and no more ("4711",
// "1234,5", "0,0001"), with the decimal comma and no grouping.
QString DisplayText(const db::Value& value, const QString& picture = {});
QString DisplayText(const db::Field& field);
// The text to edit: as shown with no picture; a field's with its edit picture.
QString EditText(const db::Value& value);
QString EditText(const db::Field& field);
// The picture a field's values are edited in: its edit format; without one,
// an amount (a number with decimals whose display shows a fixed number of
// them) keeps the display's decimals, with no grouping, so that 830,40 is
// edited as "830,40", not "830,4", and reads back as typed.
QString EditPicture(const db::Field& field);
// A typed text as a value of the type; empty text is NULL; nullopt when the
// text is not a value of that type. Numbers are read by ParseNumber: an
// integer takes no decimals.
std::optional<db::Value> ValueFromText(const QString& text, db::FieldType type);
// Writes typed text into a field; raises the layer's conversion error
// ("'1,5' não é um valor inteiro válido") when the text does not convert.
void SetFieldText(db::Field& field, const QString& text);

QString toQ(const std::string& s);
std::string fromQ(const QString& s);
// Dates between the dataset layer and Qt, to the millisecond.
QDate toQDate(const db::Date& d);
QDateTime toQDateTime(const db::DateTime& dt);
db::DateTime fromQDateTime(const QDateTime& dt);

}  // namespace kavri::ui
