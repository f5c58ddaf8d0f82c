#pragma once
// The SQL texts the payment-modality window builds when it is created: the
// payment codes of the social-security guide (GPS), the Citibank branches and
// the template line of the slip-field grid.
#include <string>

namespace kavri {

// Columns "Código" (number), "Descrição", "Tipo documento" (the identifier's kind), ordered by the kind.
std::string SqlTipoDocUnb();
// Columns "Código" and "Filial", eleven branches.
std::string SqlFilialCitiBank();
// One line of DESCRICAO_CAMPO, VALOR_CAMPO and NOME_CAMPO holding their markers.
std::string SqlBoleto();

}  // namespace kavri
