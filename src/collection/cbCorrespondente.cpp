#include "cbCorrespondente.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string DigitoCorrespondente(const TcbTitulo& ATitulo)
{
    return Modulo10(AgenciaC(ATitulo, 4) + Num(ATitulo.Carteira, 3) + NossoNumeroC(ATitulo, 10));
}

std::string CampoLivreCorrespondente(const TcbTitulo& ATitulo)
{
    return AgenciaC(ATitulo, 4) + Num(ATitulo.Carteira, 3) + Num(ATitulo.Cedente.CodigoConvenio, 7)
        + NossoNumeroC(ATitulo, 10) + DigitoCorrespondente(ATitulo);
}
