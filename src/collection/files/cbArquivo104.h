#pragma once
// Remittance and return files of bank 104 (Caixa Econômica Federal): the
// operations choose the layout and hand over to the CNAB 240 or CNAB 400
// routines. Return lines are the file's single-byte lines; a reader changes
// the titles, file date and number only when the whole file was read.

#include "cbCobranca.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cbArquivo104 {

inline constexpr const char* kBanco = "104";
inline constexpr const char* kNomeBanco = "Caixa Econ. Federal";

// By LayoutArquivo; laOutro answers false.
bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa);
// By the length of the first line.
bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno);

bool GerarRemessaCNAB240(TcbCobranca& ACobranca, std::vector<std::string>& Remessa);
bool LerRetornoCNAB240(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno);
bool GerarRemessaCNAB400(TcbCobranca& ACobranca, std::vector<std::string>& Remessa);
bool LerRetornoCNAB400(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno);

// Sets ALayout when the header is ATamanho bytes long; otherwise sets laOutro and refuses the file.
void ConferirTamanhoRetorno(TcbCobranca& ACobranca, std::string_view AHeader, std::size_t ATamanho,
                            TLayoutArquivo ALayout);

} // namespace cbArquivo104
