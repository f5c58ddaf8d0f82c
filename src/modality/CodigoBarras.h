#pragma once
// The codes a payment carries: a bank slip's typed line turned into its bar
// code, and the collection bar code of utilities and taxes (segment, value,
// due date, the four typed-line blocks with their check digits). Pure
// functions; the window shows their failures.
#include <QString>
#include <optional>

#include "db/DateTime.h"
#include "db/Money.h"

namespace kavri {

inline constexpr int kTamanhoCodigoBarras = 44;
inline constexpr int kTamanhoLinhaDigitavel = 47;
// A bar code past 44 characters, slip or collection.
inline const QString kTamanhoCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");

// A text of the digits 0-9 only, and not empty.
bool SoDigitos(const QString& texto);
// A character's digit value; zero for anything but 0-9.
int DigitoOuZero(QChar c);

// The 44-digit bar code of a 47-digit typed line; a shorter line gives a shorter code, unchecked.
QString LinhaDigitavelParaCodBarra(const QString& linha);

struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    // None when the code carries no due date (or one before the title's issue).
    std::optional<db::Date> DataVencimento;
    // Positions 5-15 in cents; zero when they are not a number.
    db::Money Valor;
};

enum class FalhaFEBRABAN { Nenhuma, Tamanho, Digito };

// Decodes and checks a collection bar code against the title's issue date.
// On a failure the result holds what was decoded before it.
FalhaFEBRABAN DecodificaFEBRABAN(const QString& codigo, const std::optional<db::Date>& emissao,
                                 TCodBarFEBRABAN& resultado);
// A 44-character code whose free field starts with a date on or after the issue.
bool CodBarTemVencimento(const QString& codigo, const std::optional<db::Date>& emissao);
// Modulus of the collection code's check digits, by the value identifier (6 or 7: 10).
int ModuloFEBRABAN(QChar identificadorValor);

}  // namespace kavri
