#pragma once
// Check digits of CPF (persons, 11 digits) and CNPJ, the old CGC
// (companies, 14 digits). Typed or formatted text is accepted:
// "123.456.789-09", "11.222.333/0001-81".
#include <QString>

namespace kavri {

class TCheckCPF {
public:
    // False for a wrong length, a wrong digit, a character other than a
    // digit, dot, hyphen, slash or blank, and for eleven equal digits (they
    // pass the arithmetic but are no one's number).
    static bool Valido(const QString& cpf);
};

class TCheckCGC {
public:
    // As TCheckCPF, over 14 digits.
    static bool Valido(const QString& cnpj);
};

}  // namespace kavri
