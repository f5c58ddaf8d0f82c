#pragma once
// What the search and filter dialogs do to a word the user typed before it
// is bound: the platform's trim and its case changes of the letters a to z.
#include <QString>

namespace kavri {

// Without blanks and control characters at both ends.
QString AparaTexto(const QString& texto);
// Only a to z change; accented and other characters stay as typed.
QString MaiusculasAZ(const QString& texto);
QString MinusculasAZ(const QString& texto);

}  // namespace kavri
