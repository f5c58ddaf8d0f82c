#pragma once
// The slip layout of unregistered collection of bank 399, in the older vocabulary.

#include "cbBoletoForm.h"

class TBoletoSemRegistro : public TBoletoForm {
public:
    TBoletoSemRegistro();
};
