/*
 * Pure helpers for bank codes, all reading text through 1-based positions. They check digits,
 * reorder a slip's typed line into its bar code, and decode a 44-character collection code into
 * value, due date and four blocks with check digits. DecodificaFEBRABAN and CodBarTemVencimento
 * share Vencimento, which finds the date at position 20 or 24 depending on the character at
 * position 2.
 */
#include "CodigoBarras.h"

#include "framework/U_DigitoVerificador.h"

namespace kavri {
namespace {

// Characters [first, last], 1-based; shorter at the end of the text.
QString Pos(const QString& texto, int first, int last) { return texto.mid(first - 1, last - first + 1); }

// A position past the end gives a null QChar, which DigitoOuZero reads as 0.
QChar Em(const QString& texto, int pos) { return pos <= texto.size() ? texto.at(pos - 1) : QChar(); }

// When the character at position 2 is '6', the yyyymmdd date sits at 24-31; otherwise it sits at
// 20-27. For example, "20240131" becomes "31/01/2024" for Parse. A short, non-digit, unparseable
// or pre-issue date gives none.
std::optional<db::Date> Vencimento(const QString& codigo, const std::optional<db::Date>& emissao) {
    const int inicio = Em(codigo, 2) == QLatin1Char('6') ? 24 : 20;
    const QString data = Pos(codigo, inicio, inicio + 7);
    if (data.size() != 8 || !SoDigitos(data)) return std::nullopt;
    const auto vencimento = db::Date::Parse((data.mid(6, 2) + u'/' + data.mid(4, 2) + u'/' + data.left(4)).toStdString());
    if (!vencimento || (emissao && *emissao > *vencimento)) return std::nullopt;
    return vencimento;
}

}  // namespace

bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

int DigitoOuZero(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0; }

// Keeps positions 1-4, 33 and 34-47, then the free field from 5-9, 11-20 and 22-31, which skips
// the field check digits at 10, 21 and 32: 3+1+1+14+5+10+10 = 44 characters.
QString LinhaDigitavelParaCodBarra(const QString& linha) {
    return Pos(linha, 1, 3) + Pos(linha, 4, 4) + Pos(linha, 33, 33) + Pos(linha, 34, 47) + Pos(linha, 5, 9) +
           Pos(linha, 11, 20) + Pos(linha, 22, 31);
}

// A value identifier of 6 or 7 gives modulus 10. Any other character, a non-digit included, gives
// 11.
int ModuloFEBRABAN(QChar identificadorValor) {
    const int id = DigitoOuZero(identificadorValor);
    return id == 6 || id == 7 ? 10 : 11;
}

// The blocks are 1-11, 12-22, 23-33 and 34-44. The check digit at position 4 is computed over the
// other 43 characters. Value and date are set before the check, so they survive a Digito failure,
// but the blocks get their own digits only on success. A code shorter than 44 is decoded into
// shorter pieces without a Tamanho failure.
FalhaFEBRABAN DecodificaFEBRABAN(const QString& codigo, const std::optional<db::Date>& emissao,
                                 TCodBarFEBRABAN& resultado) {
    resultado = TCodBarFEBRABAN{};
    if (codigo.size() > kTamanhoCodigoBarras) return FalhaFEBRABAN::Tamanho;
    resultado.codigoBarra = codigo;
    QString* blocos[] = {&resultado.linhaDigitavelBloco1, &resultado.linhaDigitavelBloco2,
                         &resultado.linhaDigitavelBloco3, &resultado.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) *blocos[i] = Pos(codigo, 11 * i + 1, 11 * i + 11);
    const QString valor = Pos(codigo, 5, 15);
    if (SoDigitos(valor)) resultado.Valor = db::Money::FromCents(valor.toLongLong());
    resultado.DataVencimento = Vencimento(codigo, emissao);
    const int modulo = ModuloFEBRABAN(Em(codigo, 3));
    if (CalculaDigito(Pos(codigo, 1, 3) + Pos(codigo, 5, kTamanhoCodigoBarras), modulo) != DigitoOuZero(Em(codigo, 4)))
        return FalhaFEBRABAN::Digito;
    for (QString* b : blocos) *b += QString::number(CalculaDigito(*b, modulo));
    return FalhaFEBRABAN::Nenhuma;
}

bool CodBarTemVencimento(const QString& codigo, const std::optional<db::Date>& emissao) {
    // Unlike the decoder, this requires exactly 44 characters.
    return codigo.size() == kTamanhoCodigoBarras && Vencimento(codigo, emissao).has_value();
}

}  // namespace kavri
