#pragma once
// The newer twin of the listings' page, with its own spelling of the
// system's name.
#include "U_Relatorio_Default.h"

namespace kavri {

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
public:
    TF_Relatorio_Default5();
};

}  // namespace kavri
