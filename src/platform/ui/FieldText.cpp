#include "FieldText.h"

#include "Formats.h"
#include "db/DatabaseError.h"

namespace kavri::ui {

QString toQ(const std::string& s) { return QString::fromStdString(s); }
std::string fromQ(const QString& s) { return s.toStdString(); }

namespace {

QString money(const db::Money& m, const QString& picture) {
    if (picture.isEmpty()) return FormatCents(QStringLiteral("0.00"), m.Cents());
    const auto dot = picture.indexOf(u'.');
    const auto decimals = dot < 0 ? 0 : picture.size() - dot - 1;
    if (decimals <= 2) return FormatCents(picture, m.Cents());
    return FormatFloat(picture, double(m.Scaled()) / double(db::Money::kScale));
}

QString withComma(QString s) { return s.replace(u'.', DecimalSeparator); }

}  // namespace

QString DisplayText(const db::Value& value, const QString& picture) {
    return std::visit(
        [&](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, bool>) return v ? QStringLiteral("True") : QStringLiteral("False");
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return picture.isEmpty() ? QString::number(v) : FormatFloat(picture, double(v));
            else if constexpr (std::is_same_v<T, double>)
                return picture.isEmpty() ? withComma(QString::number(v, 'g', 15)) : FormatFloat(picture, v);
            else if constexpr (std::is_same_v<T, db::Money>) return money(v, picture);
            else if constexpr (std::is_same_v<T, std::string>) return toQ(v);
            else if constexpr (std::is_same_v<T, db::Date>) return toQ(v.ToString());
            else if constexpr (std::is_same_v<T, db::DateTime>) return toQ(v.ToString());
            else return QStringLiteral("(BLOB)");
        },
        value);
}

QString DisplayText(const db::Field& field) { return DisplayText(field.AsValue(), toQ(field.DisplayFormat)); }

QString EditText(const db::Value& value) {
    if (const auto* m = std::get_if<db::Money>(&value)) return withComma(toQ(m->ToString(2)));
    return DisplayText(value);
}

std::optional<db::Value> ValueFromText(const QString& text, db::FieldType type) {
    const QString t = text.trimmed();
    if (text.isEmpty() || (type != db::FieldType::String && t.isEmpty())) return db::Value{};
    switch (type) {
    case db::FieldType::Integer: {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (!ok) return std::nullopt;
        return db::Value(std::int64_t(n));
    }
    case db::FieldType::Float: {
        double d = 0;
        if (!ParseNumber(t, d)) return std::nullopt;
        return db::Value(d);
    }
    case db::FieldType::Money: {
        auto m = db::Money::Parse(fromQ(t));
        if (!m) return std::nullopt;
        return db::Value(*m);
    }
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
    if (!v) throw db::DatabaseError(fromQ("'" + text + "' não é um valor válido para o campo " + toQ(field.FieldName())));
    field.SetValue(*v);
}

}  // namespace kavri::ui
