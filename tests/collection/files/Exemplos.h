#pragma once
// Titles with every field a file carries set, and small text helpers for
// expected fields.

#include "cbCobranca.h"

#include "Registros.h"

#include <string>

namespace cbteste {

// A title of bank ABanco with all fields the remittance layouts write.
TcbTitulo TituloCompleto(const std::string& ABanco);
// A collection of ACount copies of TituloCompleto, numbered 1, 2, ...
void PreencherCobranca(TcbCobranca& ACobranca, const std::string& ABanco, int ACount);

// AValor followed by blanks up to ALargura.
std::string A(const std::string& AValor, std::size_t ALargura);
std::string Brancos(std::size_t ALargura);
std::string Zeros(std::size_t ALargura);

// A record with the ranges (position, width) of AOrigem copied and AExtra placed.
std::string CopiarCampos(const std::string& AOrigem, std::size_t ATamanho,
                         const std::vector<std::pair<std::size_t, std::size_t>>& AFaixas, const Campos& AExtra);

} // namespace cbteste
