#pragma once
// The serial bar-code reader's settings from the station's row of
// kavri_pcp.parametro_balanca. What the row does not set keeps the port's
// current value.
#include "db/Value.h"
#include "serial/ComPort.h"

namespace kavri {

struct ParametroLeitor {
    db::Value porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor,
        controle_fluxo_leitor;
};

serial::PortSettings ConfiguracaoLeitor(serial::PortSettings atual, const ParametroLeitor& linha);

}  // namespace kavri
