#include "Formats.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

QString formatWith(const QString& picture, bool negative, const std::function<std::pair<QString, QString>(int)>& digits) {
    const auto sections = picture.split(u';');
    const bool ownNegative = negative && sections.size() > 1;
    const Picture p = parsePicture(ownNegative ? sections[1] : sections[0]);
    auto [integral, fraction] = digits(p.maxDecimals);
    const bool zero = !std::any_of(integral.begin(), integral.end(), [](QChar c) { return c != u'0'; }) &&
                      !std::any_of(fraction.begin(), fraction.end(), [](QChar c) { return c != u'0'; });
    const QString text = render(p, integral, fraction);
    return (negative && !ownNegative && !zero) ? u'-' + text : text;
}

}  // namespace

QLocale ptBR() {
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}

QString FormatFloat(const QString& picture, double value) {
    return formatWith(picture, value < 0, [value](int decimals) {
        const QString s = QString::number(std::fabs(value), 'f', decimals);
        const auto dot = s.indexOf(u'.');
        return dot < 0 ? std::pair{s, QString()} : std::pair{s.left(dot), s.mid(dot + 1)};
    });
}

QString FormatCents(const QString& picture, std::int64_t cents) {
    return formatWith(picture, cents < 0, [cents](int decimals) {
        const std::uint64_t a = cents < 0 ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
        if (decimals >= 2)
            return std::pair{QString::number(a / 100), QString::number(a % 100).rightJustified(2, u'0') + QString(decimals - 2, u'0')};
        const std::uint64_t divisor = decimals == 1 ? 10 : 100;
        const std::uint64_t scale = decimals == 1 ? 10 : 1;
        const std::uint64_t q = (a + divisor / 2) / divisor;
        return std::pair{QString::number(q / scale), decimals == 1 ? QString::number(q % scale) : QString()};
    });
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

bool ParseNumber(const QString& text, double& value) {
    QString t = text.trimmed();
    t.remove(ThousandSeparator);
    t.replace(DecimalSeparator, u'.');
    bool ok = false;
    value = t.toDouble(&ok);
    return ok;
}

}  // namespace kavri::ui
