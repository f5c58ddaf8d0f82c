/*
 * Formats money as pt-BR text, with dots between thousands and a comma before the cents, and a
 * date as day/month/year, where a zero date gives an empty string. It also lays digits into an
 * edit mask, turning each helper's UTF-8 result into a QString.
 */
#include "cbFormatosBoleto.h"

#include "cbCodigos.h"
#include "cbData.h"

#include <cstdlib>

QString FormatarValor(Currency AValor)
{
    const std::int64_t centavos = AValor.Cents();
    const std::int64_t absoluto = std::llabs(centavos);
    QString inteiros = QString::number(absoluto / 100);
    // Inserts a dot every three digits, counting from the right. For example, 1234567 cents gives
    // "12345", a dot goes in at index 2, and the result is "12.345,67".
    for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
        inteiros.insert(i, '.');
    return QString("%1%2,%3").arg(centavos < 0 ? "-" : "", inteiros).arg(absoluto % 100, 2, 10, QChar('0'));
}

QString FormatarValorMoeda(Currency AValor) { return "R$ " + FormatarValor(AValor); }

QString FormatarData(TDateTime AData)
{
    return AData == 0 ? QString() : DeUtf8(FormatarDataHora("dd/mm/yyyy", AData));
}

QString AplicarMascara(const char* AMascara, const std::string& ATexto)
{
    return DeUtf8(FormatarMascara(AMascara, ATexto));
}
