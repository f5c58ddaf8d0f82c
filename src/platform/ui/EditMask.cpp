#include "EditMask.h"

#include <QStringList>

namespace kavri::ui {

// Required digits, as the date edit has always taken them.
const QString kMascaraData = QStringLiteral("00/00/0000;1;_");

namespace {

// Characters Qt reads as places, case switches or reserved marks.
const QString kQtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
const QString kQtPlaces = QStringLiteral("AaNnXx90Dd#HhBb");

QChar qtPlace(QChar host) {
    switch (host.unicode()) {
    case '0': return u'9';
    case '9': return u'0';
    case '#': return u'#';
    case 'L': return u'A';
    case 'l': return u'a';
    case 'A': return u'N';
    case 'a': return u'n';
    case 'C': return u'X';
    case 'c': return u'x';
    default: return {};
    }
}

void literal(QString& out, QChar c) {
    if (kQtSpecial.contains(c)) out += u'\\';
    out += c;
}

}  // namespace

InputMask FromHostMask(const QString& hostMask) {
    InputMask result;
    if (hostMask.isEmpty()) return result;
    QString mask;
    qsizetype i = 0;
    for (; i < hostMask.size(); ++i) {
        const QChar c = hostMask[i];
        if (c == u';') break;
        if (c == u'\\' && i + 1 < hostMask.size()) {
            literal(mask, hostMask[++i]);
        } else if (c == u'<' && i + 1 < hostMask.size() && hostMask[i + 1] == u'>') {
            mask += u'!';
            ++i;
        } else if (c == u'>' || c == u'<') {
            mask += c;
        } else if (c == u'!') {
            continue;
        } else if (c == u'_') {
            mask += u' ';
        } else if (const QChar place = qtPlace(c); !place.isNull()) {
            mask += place;
        } else {
            literal(mask, c);
        }
    }
    const QStringList parts = hostMask.mid(i + 1).split(u';');
    if (i < hostMask.size() && !parts.value(0).isEmpty()) result.storeLiterals = parts[0] != u"0";
    const QString blank = i < hostMask.size() && parts.size() > 1 && !parts[1].isEmpty() ? parts[1].left(1) : QStringLiteral("_");
    result.qtMask = mask + u';' + blank;
    return result;
}

QString EnteredCharacters(const QString& qtMask, const QString& displayText) {
    QString entered;
    QChar blank = u' ';
    qsizetype shown = 0;
    for (qsizetype i = 0; i < qtMask.size(); ++i) {
        const QChar c = qtMask[i];
        if (c == u';') {
            if (i + 1 < qtMask.size()) blank = qtMask[i + 1];
            break;
        }
        if (c == u'>' || c == u'<' || c == u'!') continue;
        if (c == u'\\') {
            ++i;
            ++shown;
            continue;
        }
        if (kQtPlaces.contains(c) && shown < displayText.size()) entered += displayText[shown];
        ++shown;
    }
    entered.remove(blank);
    return entered;
}

}  // namespace kavri::ui
