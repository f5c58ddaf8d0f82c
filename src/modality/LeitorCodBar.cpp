#include "LeitorCodBar.h"

#include <QString>
#include <algorithm>
#include <array>

namespace kavri {

serial::PortSettings ConfiguracaoLeitor(serial::PortSettings atual, const ParametroLeitor& linha) {
    // A name starting with "/" is a device, "COMn" is /dev/ttyS(n-1); the port takes any other as it is.
    atual.port = serial::SystemLocation(QString::fromStdString(db::ToText(linha.porta_leitor)));
    constexpr std::array<std::int64_t, 6> velocidades{2400, 4800, 9600, 14400, 19200, 38400};
    const std::int64_t velocidade = db::IsNull(linha.bits_segundos_leitor) ? 0 : db::ToInteger(linha.bits_segundos_leitor);
    if (std::find(velocidades.begin(), velocidades.end(), velocidade) != velocidades.end())
        atual.baudRate = static_cast<int>(velocidade);
    const std::int64_t dados = db::IsNull(linha.bits_dados_leitor) ? 0 : db::ToInteger(linha.bits_dados_leitor);
    if (dados >= 5 && dados <= 8) atual.dataBits = static_cast<int>(dados);
    // Tenths, so that 1.5 compares exactly.
    const std::int64_t parada = db::IsNull(linha.bits_parada_leitor)
                                    ? 0
                                    : db::ToMoney(linha.bits_parada_leitor).Scaled() / (db::Money::kScale / 10);
    atual.stopBits = parada == 10 ? serial::StopBits::One
                     : parada == 15 ? serial::StopBits::OneAndHalf
                                    : serial::StopBits::Two;
    const std::string paridade = db::ToText(linha.paridade_leitor);
    atual.parity = paridade == "Nenhum"  ? serial::Parity::None
                   : paridade == "Par"   ? serial::Parity::Even
                   : paridade == "Ímpar" ? serial::Parity::Odd
                   : paridade == "Marca" ? serial::Parity::Mark
                                         : serial::Parity::Space;
    const std::string fluxo = db::ToText(linha.controle_fluxo_leitor);
    if (fluxo == "Nenhum") atual.flowControl = serial::FlowControl::None;
    else if (fluxo == "Hardware") atual.flowControl = serial::FlowControl::Hardware;
    else if (fluxo == "Software") atual.flowControl = serial::FlowControl::Software;
    return atual;
}

}  // namespace kavri
