#include "PadraoLike.h"

namespace kavri {

std::optional<QString> PadraoLike(const QString& operador, const QString& palavra) {
    QString literal = palavra;
    literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    const auto e = [&operador](const char* nome) { return operador.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; };
    if (e("Contendo")) return QLatin1Char('%') + literal + QLatin1Char('%');
    if (e("Iniciado")) return literal + QLatin1Char('%');
    if (e("Finalizado")) return QLatin1Char('%') + literal;
    return std::nullopt;
}

}  // namespace kavri
