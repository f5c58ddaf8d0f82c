#pragma once
// The DDA integration window ("Integração DDA"), the window the host opens.
#include "framework/C_Consult_Form5.h"

namespace kavri {

class TF_IntegracaoDDA : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoDDA(QWidget* parent = nullptr);
};

}  // namespace kavri
