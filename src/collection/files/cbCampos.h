#pragma once
// Fields of a return record. The record is the file's single-byte line;
// positions count bytes from 1 and a field past the end of a short line is
// cut, as far as the line goes. Texts are decoded to UTF-8 here.

#include "cbTipos.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cbArquivo {

std::string_view Trecho(std::string_view ALinha, std::size_t APos, std::size_t ALargura);
std::string_view Aparar(std::string_view ATexto);

std::string Texto(std::string_view ALinha, std::size_t APos, std::size_t ALargura);
std::string TextoAparado(std::string_view ALinha, std::size_t APos, std::size_t ALargura);

// Digits only; anything else fails with EConversao.
std::int64_t Inteiro(std::string_view ATexto);
// Digits holding cents.
Currency Valor(std::string_view ATexto);

// ddmmyy (a two-digit year above 69 is 19yy, otherwise 20yy) and ddmmyyyy.
// A date that does not exist fails with EConversao.
TDateTime DataDDMMAA(std::string_view ATexto);
TDateTime DataDDMMAAAA(std::string_view ATexto);
// The same, but all zeros or all blanks is a date not set (0): banks send
// that for events with no credit.
TDateTime DataOpcionalDDMMAA(std::string_view ATexto);
TDateTime DataOpcionalDDMMAAAA(std::string_view ATexto);

} // namespace cbArquivo
