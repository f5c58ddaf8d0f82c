#pragma once
// The general slip layout, serving every bank.

#include "cbBoletoForm.h"

class TBoleto : public TBoletoForm {
public:
    TBoleto();
};
