/*
 * Trims and changes case by plain UTF-16 code units. Any unit at or below the blank counts as
 * trimmable. Only the ASCII letters move, by their fixed distance, so 'a' (97) becomes 'A' (65)
 * while 'ç' stays as it is.
 */
#include "TextoDigitado.h"

namespace kavri {

QString AparaTexto(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= ' ') ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= ' ') --fim;
    // An all-blank text leaves inicio equal to fim, so the result is empty.
    return texto.mid(inicio, fim - inicio);
}

QString MaiusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

QString MinusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() - 'A' + 'a');
    return r;
}

}  // namespace kavri
