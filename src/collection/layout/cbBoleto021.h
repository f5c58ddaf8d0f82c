#pragma once
// The Banestes slip layout (bank 021), with the ASBACE key line.

#include "cbBoletoForm.h"

class TBoleto021 : public TBoletoForm {
public:
    TBoleto021();
};
