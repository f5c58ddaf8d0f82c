/*
 * Computes and checks modulo-10 and modulo-11 digits over digit strings, weighting positions from
 * the right with weights that repeat in a cycle. digitoEm is the shared reader: a position past
 * the end counts as zero, and any other non-digit throws EConvertError. A short input therefore
 * behaves as if it were padded, while a letter stops the check.
 */
#include "U_DigitoVerificador.h"

#include <array>

namespace kavri {
namespace {

constexpr int kCodigoBarras = 44;
constexpr int kLinhaDigitavel = 47;
constexpr int kModulo11Digitos = 7;

// The digit at 1-based position pos; positions past the end count as 0.
int digitoEm(const QString& texto, int pos) {
    // Only the upper end is tested; callers always pass a position of 1 or more.
    if (pos > texto.size()) return 0;
    const QChar c = texto.at(pos - 1);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c).toStdString());
    return c.unicode() - '0';
}

// Modulo-10 digit of positions [first, last], weight 2 at the rightmost digit.
int digitoCampo(const QString& linha, int first, int last) {
    int soma = 0;
    int peso = 2;
    for (int pos = last; pos >= first; --pos) {
        const int produto = digitoEm(linha, pos) * peso;
        // The digits of a product above 9 are added: 7 × 2 = 14 counts as 1 + 4 = 5.
        soma += produto >= 10 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    // For example, a sum of 23 gives 10 − 3 = 7, and a sum ending in 0 gives 0.
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

}  // namespace

QString TiraEspacosEsquerda(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' ')) ++i;
    return texto.mid(i);
}

QString TiraEspacosDireita(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' ')) --n;
    return texto.left(n);
}

QString TiraEspacos(const QString& texto) { return TiraEspacosEsquerda(TiraEspacosDireita(texto)); }

QString RepeteCaractere(QChar caractere, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString CompletaZerosEsquerda(const QString& texto, int tamanho) {
    const QString limpo = TiraEspacos(texto);
    return RepeteCaractere(QLatin1Char('0'), tamanho - static_cast<int>(limpo.size())) + limpo;
}

bool ValidaCodigoBarras(const QString& codigo) {
    if (codigo.size() > kCodigoBarras) return false;
    int soma = 0;
    int peso = 2;
    // Position 5 holds the general digit itself, so it is skipped. Weights run 2 to 9 leftward
    // from position 44 and then start again at 2.
    for (int pos = kCodigoBarras; pos >= 1; --pos) {
        if (pos == 5) continue;
        soma += digitoEm(codigo, pos) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0, 1 and 10 all give 1, so this digit is never 0. A sum of 95 leaves r = 7, and
    // the digit is 4.
    const int digito = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return digitoEm(codigo, 5) == digito;
}

bool ValidaLinhaDigitavel(const QString& linha) {
    if (linha.size() > kLinhaDigitavel) return false;
    struct Campo {
        int first, last, digito;
    };
    // The three fields cover positions 1–9, 11–20 and 22–31, with their digits at 10, 21 and 32.
    // Positions after 32 are not checked here.
    constexpr std::array<Campo, 3> campos{{{1, 9, 10}, {11, 20, 21}, {22, 31, 32}}};
    for (const Campo& c : campos)
        if (digitoEm(linha, c.digito) != digitoCampo(linha, c.first, c.last)) return false;
    return true;
}

QString DigitoModulo11(const QString& numero) {
    // Blanks are stripped and the number is padded with zeros to seven digits. The weights then
    // apply from left to right.
    const QString t = CompletaZerosEsquerda(numero, kModulo11Digitos);
    if (t.size() > kModulo11Digitos)
        throw EConvertError(QStringLiteral("'%1' tem mais de %2 dígitos").arg(numero).arg(kModulo11Digitos).toStdString());
    constexpr std::array<int, kModulo11Digitos> pesos{2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < kModulo11Digitos; ++i) soma += pesos[i] * digitoEm(t, i + 1);
    const int r = soma % 11;
    // For example, 0000001 sums to 2, so r = 2 and the digit is "9". A remainder of 0 or 1 gives
    // "0".
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

int CalculaDigito(const QString& texto, int modulo) {
    // Any other modulus gives 0, and so does a text with no digits, whose sum is 0.
    if (modulo != 10 && modulo != 11) return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar c = texto.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
        const int produto = (c.unicode() - '0') * peso;
        soma += modulo == 10 ? produto / 10 + produto % 10 : produto;
        ++peso;
        // In modulo 10 the weights alternate 2, 1; in modulo 11 they cycle from 2 to 9. For
        // example, "12" in modulo 11 sums 2×2 + 1×3 = 7, so r = 7 and the digit is 4.
        if (modulo == 10 && peso > 2) peso = 1;
        if (modulo == 11 && peso > 9) peso = 2;
    }
    const int r = soma > 0 ? soma % modulo : 0;
    if (r == 0) return 0;
    if (modulo == 10) return 10 - r;
    // In modulo 11 a remainder of 1 gives 0, because 11 − 1 would be two digits.
    return r == 1 ? 0 : 11 - r;
}

}  // namespace kavri
