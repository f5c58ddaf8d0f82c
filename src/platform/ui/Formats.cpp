#include "Formats.h"

#include <algorithm>
#include <cmath>

#include "db/Value.h"

namespace kavri::ui {
namespace {

struct Picture {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; }

Picture parsePicture(const QString& section) {
    Picture p;
    int first = 0;
    while (first < section.size() && !isPlaceholder(section[first])) ++first;
    int last = int(section.size()) - 1;
    while (last >= first && !isPlaceholder(section[last])) --last;
    p.prefix = section.left(first);
    p.suffix = section.mid(last + 1);
    const QString body = section.mid(first, last - first + 1);
    const auto dot = body.indexOf(u'.');
    const QString integral = dot < 0 ? body : body.left(dot);
    p.grouping = integral.contains(u',');
    if (dot >= 0) {
        for (QChar c : body.mid(dot + 1)) {
            if (c == u'0') ++p.minDecimals;
            if (c == u'0' || c == u'#') ++p.maxDecimals;
        }
    }
    return p;
}

QString group(const QString& digits) {
    QString out;
    const auto n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ThousandSeparator;
        out += digits[i];
    }
    return out;
}

// digits: the absolute value rounded to maxDecimals, as integral and fraction digit strings.
QString render(const Picture& p, QString integral, QString fraction) {
    while (fraction.size() > p.minDecimals && fraction.endsWith(u'0')) fraction.chop(1);
    if (p.grouping) integral = group(integral);
    QString out = p.prefix + integral;
    if (!fraction.isEmpty()) out += DecimalSeparator + fraction;
    return out + p.suffix;
}

// integral and fraction: digits of the absolute value, rounded half away from zero to decimals places.
std::pair<QString, QString> rounded(QString integral, const QString& fraction, int decimals) {
    if (fraction.size() <= decimals) return {integral, fraction.leftJustified(decimals, u'0')};
    QString digits = integral + fraction.left(decimals);
    if (fraction[decimals] >= u'5') {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits[i] == u'9'; --i) digits[i] = u'0';
        if (i < 0) digits.prepend(u'1');
        else digits[i] = QChar(digits[i].unicode() + 1);
    }
    return {digits.left(digits.size() - decimals), digits.right(decimals)};
}

bool isDigits(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "." between groups of three, the first of one to three digits; or digits alone.
bool isGroupedInteger(const QString& s) {
    const auto groups = s.split(ThousandSeparator);
    if (groups.size() == 1) return isDigits(s);
    if (groups[0].isEmpty() || groups[0].size() > 3 || !isDigits(groups[0])) return false;
    return std::all_of(groups.begin() + 1, groups.end(), [](const QString& g) { return g.size() == 3 && isDigits(g); });
}

}  // namespace

QLocale ptBR() {
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}

QString FormatFloat(const QString& picture, double value) {
    if (!std::isfinite(value)) return QString::number(value);
    // The shortest decimal that reads back as value, so 0.005 rounds up as people expect.
    return FormatDecimal(picture, db::ToDecimal(db::Value(value)).ToString());
}

QString FormatDecimal(const QString& picture, std::string_view number) {
    const bool negative = !number.empty() && number.front() == '-';
    if (negative) number.remove_prefix(1);
    const auto point = number.find('.');
    const QString integral = QString::fromLatin1(number.substr(0, point));
    const QString fraction = point == std::string_view::npos ? QString() : QString::fromLatin1(number.substr(point + 1));
    const auto sections = picture.split(u';');
    const bool ownNegative = negative && sections.size() > 1;
    const Picture p = parsePicture(ownNegative ? sections[1] : sections[0]);
    const auto [digits, decimals] = rounded(integral, fraction, p.maxDecimals);
    const bool zero = !std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; }) &&
                      !std::any_of(decimals.begin(), decimals.end(), [](QChar c) { return c != u'0'; });
    const QString text = render(p, digits, decimals);
    return (negative && !ownNegative && !zero) ? u'-' + text : text;
}

QString FormatDate(const QDate& date) { return date.isValid() ? date.toString(QString::fromLatin1(ShortDateFormat)) : QString(); }

QString FormatDateTime(const QDateTime& dateTime) {
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QDate ParseDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

std::optional<std::string> ParseNumber(const QString& text) {
    QString t = text.trimmed();
    QString sign;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        if (t.front() == u'-') sign = QStringLiteral("-");
        t.remove(0, 1);
    }
    const auto comma = t.indexOf(DecimalSeparator);
    const QString integral = comma < 0 ? t : t.left(comma);
    const QString fraction = comma < 0 ? QString() : t.mid(comma + 1);
    if (comma >= 0 && (fraction.isEmpty() || !isDigits(fraction))) return std::nullopt;
    if (integral.isEmpty() ? comma < 0 : !isGroupedInteger(integral)) return std::nullopt;
    QString plain = sign + (integral.isEmpty() ? QStringLiteral("0") : QString(integral).remove(ThousandSeparator));
    if (comma >= 0) plain += u'.' + fraction;
    return plain.toStdString();
}

}  // namespace kavri::ui
