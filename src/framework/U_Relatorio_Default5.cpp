/*
 * Default listing page, passing the system name with a leading space.
 */
#include "U_Relatorio_Default5.h"

namespace kavri {

TF_Relatorio_Default5::TF_Relatorio_Default5() : TF_Relatorio_Default(QStringLiteral(" KAVRI - Sistemas Corporativos")) {}

}  // namespace kavri
