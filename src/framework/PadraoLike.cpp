#include "PadraoLike.h"

namespace kavri {

std::optional<QString> PadraoLike(const QString& operador, const QString& palavra) {
    QString texto = palavra;
    texto.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    const auto e = [&operador](const char* nome) {
        return operador.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
    };
    if (e("Contendo")) return QLatin1Char('%') + texto + QLatin1Char('%');
    if (e("Iniciado")) return texto + QLatin1Char('%');
    if (e("Finalizado")) return QLatin1Char('%') + texto;
    return std::nullopt;
}

}  // namespace kavri
