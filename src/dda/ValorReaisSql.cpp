#include "ValorReaisSql.h"

namespace kavri {

std::string ValorReaisSql(ProgramText coluna) {
    // The host's picture 'L999999999999G999G999G999G999D99' with its fixed separators, then swapped to pt-BR.
    return "'R$' || translate(trim(to_char(" + coluna.str() + ", '999999999999,999,999,999,999.99')), ',.', '.,')";
}

}  // namespace kavri
