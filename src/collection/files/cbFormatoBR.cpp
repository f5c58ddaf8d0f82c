/*
 * Builds amounts digit by digit from their cents, and dates from fixed patterns, so no locale
 * setting reaches the text.
 */
#include "cbFormatoBR.h"

#include "cbData.h"

namespace cbArquivo {

std::string FormatarValorBR(Currency AValor)
{
    const std::int64_t centavos = AValor.Cents();
    const bool negativo = centavos < 0;
    // Negated as unsigned so that even the most negative cents value has a magnitude.
    const std::uint64_t absoluto = negativo ? 0 - static_cast<std::uint64_t>(centavos)
                                            : static_cast<std::uint64_t>(centavos);
    const std::string reais = std::to_string(absoluto / 100);
    std::string texto = negativo ? "-" : "";
    for (std::size_t i = 0; i < reais.size(); ++i) {
        // A dot goes before each digit that starts a group of three counted from the right:
        // 1234567 cents gives "12.345,67".
        if (i > 0 && (reais.size() - i) % 3 == 0)
            texto += '.';
        texto += reais[i];
    }
    const auto resto = static_cast<int>(absoluto % 100);
    texto += ',';
    texto += static_cast<char>('0' + resto / 10);
    texto += static_cast<char>('0' + resto % 10);
    return texto;
}

std::string FormatarDataBR(TDateTime AData)
{
    return FormatarDataHora("dd/mm/yyyy", AData);
}

std::string FormatarDataHoraBR(TDateTime AData)
{
    int hora = 0, minuto = 0, segundo = 0;
    DecodeTime(AData, hora, minuto, segundo);
    // Only hours, minutes and seconds are compared, so a time under one second past midnight still
    // prints as a bare date.
    if (hora == 0 && minuto == 0 && segundo == 0)
        return FormatarDataBR(AData);
    return FormatarDataHora("dd/mm/yyyy hh:nn:ss", AData);
}

} // namespace cbArquivo
