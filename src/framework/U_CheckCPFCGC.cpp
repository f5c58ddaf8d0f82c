#include "U_CheckCPFCGC.h"

#include <optional>

#include "U_DigitoVerificador.h"

namespace kavri {
namespace {

constexpr int kDigitosCPF = 11;
constexpr int kDigitosCNPJ = 14;

// The digits of a typed number, none when it holds anything but digits and
// the formatting characters.
std::optional<QString> digitosDe(const QString& texto, int tamanho) {
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit() && c.unicode() < 128) {
            digitos += c;
        } else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char(' ')) {
            return std::nullopt;
        }
    }
    if (digitos.size() != tamanho) return std::nullopt;
    if (digitos.count(digitos.front()) == tamanho) return std::nullopt;
    return digitos;
}

// The CPF's modulo-11 digit of `digitos`: weights 2, 3, ... from the right, without the CNPJ's cycle.
int digitoCPF(QStringView digitos) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) soma += (digitos.at(i).unicode() - '0') * peso++;
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int digitoEm(const QString& digitos, qsizetype pos) { return digitos.at(pos).unicode() - '0'; }

}  // namespace

bool TCheckCPF::Valido(const QString& cpf) {
    const auto d = digitosDe(cpf, kDigitosCPF);
    if (!d) return false;
    return digitoCPF(QStringView(*d).left(9)) == digitoEm(*d, 9) && digitoCPF(QStringView(*d).left(10)) == digitoEm(*d, 10);
}

bool TCheckCGC::Valido(const QString& cnpj) {
    const auto d = digitosDe(cnpj, kDigitosCNPJ);
    if (!d) return false;
    // The CNPJ's weights are the generic modulo-11 ones, 2 to 9 from the right.
    return CalculaDigito(d->left(12), 11) == digitoEm(*d, 12) && CalculaDigito(d->left(13), 11) == digitoEm(*d, 13);
}

}  // namespace kavri
