/*
 * Reads fixed-position fields of file lines. Trecho takes 1-based positions; Texto and
 * TextoAparado convert CP1252 to UTF-8. Inteiro and Valor accept digits only, and the date readers
 * parse DDMMAA or DDMMAAAA, with 0 standing for a date that is not filled in. Failures throw
 * EConversao, quoting the text in UTF-8.
 */
#include "cbCampos.h"

#include "cbCodePage.h"
#include "cbData.h"

#include <algorithm>
#include <limits>

namespace cbArquivo {
namespace {

// The unsigned cast keeps bytes from 0x80 up from counting as blanks.
bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[noreturn]] void NaoInteiro(std::string_view ATexto)
{
    throw EConversao("'" + Cp1252ParaUtf8(ATexto) + "' não é um valor inteiro válido");
}

bool SemData(std::string_view ATexto)
{
    // An empty text also counts as no date, since all_of is true on an empty range.
    return std::all_of(ATexto.begin(), ATexto.end(), [](char c) { return c == '0'; })
        || std::all_of(ATexto.begin(), ATexto.end(), Branco);
}

TDateTime Data(std::string_view ATexto, std::size_t ADigitosAno)
{
    // Six characters for DDMMAA, eight for DDMMAAAA.
    if (ATexto.size() != 4 + ADigitosAno)
        throw EConversao("'" + Cp1252ParaUtf8(ATexto) + "' não é uma data válida");
    const auto dia = static_cast<int>(Inteiro(ATexto.substr(0, 2)));
    const auto mes = static_cast<int>(Inteiro(ATexto.substr(2, 2)));
    auto ano = static_cast<int>(Inteiro(ATexto.substr(4)));
    if (ADigitosAno == 2)
        ano += ano > 69 ? 1900 : 2000;
    // A date that does not exist, such as 31/02, throws EConversao here.
    return EncodeDate(ano, mes, dia);
}

} // namespace

std::string_view Trecho(std::string_view ALinha, std::size_t APos, std::size_t ALargura)
{
    // Positions start at 1; position 0 or one past the end gives empty text, and substr clips the
    // width, so position 8 with width 5 on a 10-byte line gives 3 bytes.
    if (APos == 0 || APos > ALinha.size())
        return {};
    return ALinha.substr(APos - 1, ALargura);
}

std::string_view Aparar(std::string_view ATexto)
{
    while (!ATexto.empty() && Branco(ATexto.front()))
        ATexto.remove_prefix(1);
    while (!ATexto.empty() && Branco(ATexto.back()))
        ATexto.remove_suffix(1);
    return ATexto;
}

std::string Texto(std::string_view ALinha, std::size_t APos, std::size_t ALargura)
{
    return Cp1252ParaUtf8(Trecho(ALinha, APos, ALargura));
}

std::string TextoAparado(std::string_view ALinha, std::size_t APos, std::size_t ALargura)
{
    return Cp1252ParaUtf8(Aparar(Trecho(ALinha, APos, ALargura)));
}

std::int64_t Inteiro(std::string_view ATexto)
{
    // Checking against this limit before multiplying keeps v * 10 + 9 within int64.
    constexpr auto kLimite = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    if (ATexto.empty())
        NaoInteiro(ATexto);
    std::int64_t v = 0;
    for (const char c : ATexto) {
        // Signs, blanks and decimal points are refused, so " 12" throws.
        if (c < '0' || c > '9' || v > kLimite)
            NaoInteiro(ATexto);
        v = v * 10 + (c - '0');
    }
    return v;
}

Currency Valor(std::string_view ATexto)
{
    constexpr auto kMaximoCentavos = std::numeric_limits<std::int64_t>::max() / 100;
    const std::int64_t centavos = Inteiro(ATexto);
    // The value is stored as cents times 100, so the check keeps that product within int64;
    // "000000012345" becomes 123.45.
    if (centavos > kMaximoCentavos)
        NaoInteiro(ATexto);
    return Currency::FromCents(centavos);
}

TDateTime DataDDMMAA(std::string_view ATexto) { return Data(ATexto, 2); }
TDateTime DataDDMMAAAA(std::string_view ATexto) { return Data(ATexto, 4); }

TDateTime DataOpcionalDDMMAA(std::string_view ATexto)
{
    // 0 is the TDateTime value for "not set".
    return SemData(ATexto) ? 0 : DataDDMMAA(ATexto);
}

TDateTime DataOpcionalDDMMAAAA(std::string_view ATexto)
{
    return SemData(ATexto) ? 0 : DataDDMMAAAA(ATexto);
}

} // namespace cbArquivo
