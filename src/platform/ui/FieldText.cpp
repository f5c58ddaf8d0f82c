#include "FieldText.h"

#include "Formats.h"
#include "db/DatabaseError.h"

namespace kavri::ui {

QString toQ(const std::string& s) { return QString::fromStdString(s); }
std::string fromQ(const QString& s) { return s.toStdString(); }

QDate toQDate(const db::Date& d) { return QDate(d.Year(), d.Month(), d.Day()); }

QDateTime toQDateTime(const db::DateTime& dt) {
    return QDateTime(toQDate(dt.DatePart()), QTime(dt.Hour(), dt.Minute(), dt.Second(), dt.Microsecond() / 1000));
}

db::DateTime fromQDateTime(const QDateTime& dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    return db::DateTime::FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec() * 1000);
}

namespace {

// A number in the server's form shown as it is, with the decimal comma and no zeros after the last decimal digit.
QString plain(std::string number) {
    if (number.find('.') != std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return toQ(number).replace(u'.', DecimalSeparator);
}

QString number(const std::string& number, const QString& picture) {
    return picture.isEmpty() ? plain(number) : FormatDecimal(picture, number);
}

}  // namespace

QString DisplayText(const db::Value& value, const QString& picture) {
    return std::visit(
        [&](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, bool>) return v ? QStringLiteral("True") : QStringLiteral("False");
            else if constexpr (std::is_same_v<T, std::int64_t>) return number(std::to_string(v), picture);
            else if constexpr (std::is_same_v<T, double>)
                return picture.isEmpty() ? plain(QString::number(v, 'g', 15).toStdString()) : FormatFloat(picture, v);
            else if constexpr (std::is_same_v<T, db::Money>) return number(v.ToString(0), picture);
            else if constexpr (std::is_same_v<T, db::Decimal>) return number(v.ToString(), picture);
            else if constexpr (std::is_same_v<T, std::string>) return toQ(v);
            else if constexpr (std::is_same_v<T, db::Date>) return toQ(v.ToString());
            else if constexpr (std::is_same_v<T, db::DateTime>) return toQ(v.ToString());
            else return QStringLiteral("(BLOB)");
        },
        value);
}

QString DisplayText(const db::Field& field) { return DisplayText(field.AsValue(), toQ(field.DisplayFormat)); }

QString EditText(const db::Value& value) { return DisplayText(value); }

QString EditText(const db::Field& field) { return DisplayText(field.AsValue(), EditPicture(field)); }

QString EditPicture(const db::Field& field) {
    if (!field.EditFormat.empty()) return toQ(field.EditFormat);
    const db::FieldType type = field.DataType();
    if (!db::IsNumber(type) || type == db::FieldType::Integer) return {};
    // The positive section's decimals: the point and the placeholders after it.
    const QString shown = toQ(field.DisplayFormat).section(u';', 0, 0);
    const qsizetype point = shown.indexOf(u'.');
    if (point < 0) return {};
    qsizetype end = point + 1;
    while (end < shown.size() && (shown[end] == u'0' || shown[end] == u'#')) ++end;
    const QString decimals = shown.mid(point, end - point);
    return decimals.contains(u'0') ? QStringLiteral("0") + decimals : QString();
}

std::optional<db::Value> ValueFromText(const QString& text, db::FieldType type) {
    const QString t = text.trimmed();
    if (text.isEmpty() || (type != db::FieldType::String && t.isEmpty())) return db::Value{};
    if (db::IsNumber(type)) {
        const auto number = ParseNumber(t);
        if (!number) return std::nullopt;
        try {
            return db::ConvertTo(db::Value(*number), type);
        } catch (const db::DatabaseError&) {
            return std::nullopt;  // a fraction for an integer, or too many digits
        }
    }
    switch (type) {
    case db::FieldType::Date: {
        auto d = db::Date::Parse(fromQ(t));
        if (!d) return std::nullopt;
        return db::Value(*d);
    }
    case db::FieldType::DateTime: {
        auto d = db::DateTime::Parse(fromQ(t));
        if (!d) return std::nullopt;
        return db::Value(*d);
    }
    default: return db::Value(fromQ(text));
    }
}

void SetFieldText(db::Field& field, const QString& text) {
    auto v = ValueFromText(text, field.DataType());
    if (!v) db::ThrowInvalidValue(fromQ(text), field.DataType());
    field.SetValue(*v);
}

}  // namespace kavri::ui
