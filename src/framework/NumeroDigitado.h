#pragma once
// A number the user typed (decimal comma, points between thousands) as the
// server reads a number literal. The filter dialogs read typed numbers here alone.
#include <QString>
#include <optional>

namespace kavri {

// nullopt when the text is not a number.
std::optional<QString> NumeroDigitado(const QString& texto);

}  // namespace kavri
