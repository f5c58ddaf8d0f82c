#include "ImpressaoQt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& texto, std::ostream* os) {
    // Quotes, backslashes and control characters escaped as in C; the rest as it reads.
    QString escrito;
    escrito.reserve(texto.size() + 2);
    escrito += u'"';
    for (const QChar c : texto) {
        switch (c.unicode()) {
            case u'"': escrito += QStringLiteral("\\\""); break;
            case u'\\': escrito += QStringLiteral("\\\\"); break;
            case u'\n': escrito += QStringLiteral("\\n"); break;
            case u'\r': escrito += QStringLiteral("\\r"); break;
            case u'\t': escrito += QStringLiteral("\\t"); break;
            default:
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    escrito += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
                else
                    escrito += c;
        }
    }
    escrito += u'"';
    *os << escrito.toStdString();
}

void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << ::testing::PrintToString(bytes.toStdString());
}

QT_END_NAMESPACE
