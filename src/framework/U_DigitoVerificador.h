#pragma once
// Check digits of bank slips (bar code, typed line) and of agency and account
// numbers, with the small text helpers they use. Pure functions.
#include <QString>

#include <stdexcept>

namespace kavri {

// A character that is not a digit where a digit is read.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString TiraEspacosEsquerda(const QString& texto);
QString TiraEspacosDireita(const QString& texto);
QString TiraEspacos(const QString& texto);
QString RepeteCaractere(QChar caractere, int quantidade);
QString CompletaZerosEsquerda(const QString& texto, int tamanho);

// General check digit (position 5, modulo 11) of a bar code of up to 44 digits.
bool ValidaCodigoBarras(const QString& codigo);
// The three field check digits (modulo 10) of a typed line of up to 47 digits.
bool ValidaLinhaDigitavel(const QString& linha);
// Agency and account digit over up to 7 digits.
QString DigitoModulo11(const QString& numero);
// Generic digit with modulus 10 or 11; non-digits are skipped.
int CalculaDigito(const QString& texto, int modulo);

}  // namespace kavri
