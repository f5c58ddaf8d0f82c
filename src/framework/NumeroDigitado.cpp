#include "NumeroDigitado.h"

#include "TextoDigitado.h"
#include "db/Money.h"

namespace kavri {

std::optional<QString> NumeroDigitado(const QString& texto) {
    const std::optional<db::Money> n = db::Money::Parse(AparaTexto(texto).toStdString());
    if (!n) return std::nullopt;
    return QString::fromStdString(n->ToString(0));
}

}  // namespace kavri
