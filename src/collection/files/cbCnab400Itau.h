#pragma once
// CNAB 400 remittance and return files of banks 341 and 653, which share one
// layout and differ only in the bank number and the name in messages.

#include "cbCobranca.h"

#include <string>
#include <vector>

namespace cbCnab400Itau {

bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa, const std::string& ABanco,
                  const std::string& ANomeBanco);
// Retorno holds the file's single-byte lines. The titles, file date and
// number change only when the whole file was read.
bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno, const std::string& ABanco,
                const std::string& ANomeBanco);

} // namespace cbCnab400Itau
