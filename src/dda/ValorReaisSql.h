#pragma once
// A money column as the title pick lists show it, written into their
// statements: "R$" before the amount, points between thousands and a decimal
// comma, whatever the server's locale (to_char's L, G and D would follow it).
#include <string>

#include "framework/ProgramText.h"

namespace kavri {

std::string ValorReaisSql(ProgramText coluna);

}  // namespace kavri
