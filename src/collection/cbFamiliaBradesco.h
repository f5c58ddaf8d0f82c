#pragma once
// Pieces shared by the banks of the Bradesco layout family (237, 329, 457, 274, 094).

#include "cbCobranca.h"

#include <string>

// Modulo 11 with weights 2 to 7: "P" for remainder 1, "0" for 0, else 11 - remainder.
std::string DigitoRegraP(const std::string& ADigitos);
// Carteira, 2 + NossoNumero, 11: the digits the check digit of most of the family weighs.
std::string CarteiraNossoNumero11(const TcbTitulo& ATitulo);
// Agency, 4 + carteira, 2 + nosso número, 11 + account, 7 + "0".
std::string CampoLivreFamiliaBradesco(const TcbTitulo& ATitulo);
// CodigoCedente printed in 7 places, or whole when longer.
std::string CodigoCedenteImpresso(const TcbTitulo& ATitulo);
