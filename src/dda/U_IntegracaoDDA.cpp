#include "U_IntegracaoDDA.h"

namespace kavri {

TF_IntegracaoDDA::TF_IntegracaoDDA(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_IntegracaoDDA"));
    setWindowTitle(QStringLiteral("Integração DDA"));
    resize(1000, 600);
}

}  // namespace kavri
