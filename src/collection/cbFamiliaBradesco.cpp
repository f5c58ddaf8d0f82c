#include "cbFamiliaBradesco.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string DigitoRegraP(const std::string& ADigitos)
{
    const int r = std::stoi(Modulo11(ADigitos, 7, true));
    return r == 1 ? "P" : r == 0 ? "0" : std::to_string(11 - r);
}

std::string CarteiraNossoNumero11(const TcbTitulo& ATitulo)
{
    return Num(ATitulo.Carteira, 2) + NossoNumeroC(ATitulo, 11);
}

std::string CampoLivreFamiliaBradesco(const TcbTitulo& ATitulo)
{
    return AgenciaC(ATitulo, 4) + CarteiraNossoNumero11(ATitulo) + ContaC(ATitulo, 7) + "0";
}

std::string CodigoCedenteImpresso(const TcbTitulo& ATitulo)
{
    const std::string& codigo = ATitulo.Cedente.CodigoCedente;
    const int largura = static_cast<int>(Aparado(codigo).size());
    return Num(codigo, largura > 7 ? largura : 7);
}
