/*
 * Bank rules for the correspondent model: the nosso número check digit, the bar-code free field
 * and the slip fields. The check digit is Modulo10 over agency, carteira and nosso número, and
 * both the free field and FormatarBoleto reuse it.
 */
#include "cbCorrespondente.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

std::string DigitoCorrespondente(const TcbTitulo& ATitulo)
{
    return Modulo10(AgenciaC(ATitulo, 4) + Num(ATitulo.Carteira, 3) + NossoNumeroC(ATitulo, 10));
}

} // namespace

std::string TcbBancoCorrespondente::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return DigitoCorrespondente(ATitulo);
}

std::string TcbBancoCorrespondente::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // The requested widths add to 24; the one-digit Modulo10 result makes the 25 that CodigoBarra
    // demands.
    return AgenciaC(ATitulo, 4) + Num(ATitulo.Carteira, 3) + Num(ATitulo.Cedente.CodigoConvenio, 7)
        + NossoNumeroC(ATitulo, 10) + DigitoCorrespondente(ATitulo);
}

void TcbBancoCorrespondenteAgencia5::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 5) + "/" + Num(ced.CodigoCedente, 8) + ced.DigitoCodigoCedente;
    // The agency appears with five places in the first field but four plus its digit here.
    ANossoNumero = Num(c.CodigoAgencia, 4) + Num(c.DigitoAgencia, 1) + "/" + Num(ATitulo.Carteira, 3) + "/"
        + Num(ATitulo.NossoNumero, 10) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
