#pragma once
// The Caixa slip layout (bank 104).

#include "cbBoletoForm.h"

class TBoleto104 : public TBoletoForm {
public:
    TBoleto104();
};
