#pragma once
// Pieces of the CNAB 400 files that banks 104, 341 and 653 lay out alike.

#include "cbCobranca.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cbArquivo {

inline constexpr std::size_t kTamanho400 = 400;

// The closing record, numbered ASequencia.
std::string Trailer400(int ASequencia);

// The header, one detail per title numbered from 2 and the trailer. A title
// of a bank other than ABanco is refused, naming ABanco and ANomeBanco.
std::vector<std::string> LinhasRemessa400(const TcbCobranca& ACobranca, const std::string& ABanco,
                                          const std::string& ANomeBanco,
                                          std::string (*AHeader)(const TcbCobranca&, const TcbTitulo&),
                                          std::string (*ADetalhe)(const TcbTitulo&, int));

// A title of ABanco for ANomeCedente holding the beneficiary's inscription
// and agency and the payer's name of detail record L.
std::unique_ptr<TcbTitulo> TituloDoDetalhe400(std::string_view L, const std::string& ABanco,
                                              const std::string& ANomeCedente);
// The charges, IOF, rebate, discount, interest and other credits of detail record L.
void LerValores400(std::string_view L, TcbTitulo& T);

using TLerDetalhe400 = std::function<std::unique_ptr<TcbTitulo>(std::string_view, const std::string&)>;

// Reads the details (records "1" between the header and the trailer) of an
// already checked header with ALer, given the beneficiary's name; the titles,
// file date and the number at APosNumero change only when all were read.
void LerDetalhes400(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno, std::size_t APosNumero,
                    const TLerDetalhe400& ALer);

} // namespace cbArquivo
