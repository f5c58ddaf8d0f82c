/*
 * Bank 033 sizes the nosso número by its own length: more than seven characters takes 12 places,
 * otherwise 7. The check digit and the printed form use that size. The free field pads a 7-place
 * number with five zeros so that it always fills 12.
 */
#include "cbCob033.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

// Twelve places for a nosso número of more than seven characters, else seven.
std::string NossoNumeroN(const TcbTitulo& t)
{
    return NossoNumeroC(t, t.NossoNumero.size() > 7 ? 12 : 7);
}

} // namespace

std::string TcbBanco033::GetNomeBanco() const
{
    return "Santander";
}

std::string TcbBanco033::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11(NossoNumeroN(ATitulo), 9);
}

std::string TcbBanco033::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const std::string n = NossoNumeroN(ATitulo);
    // The free field is "9" + 7 + 12 + 1 + "0" + 3 = 25 characters.
    return "9" + Num(ATitulo.Cedente.CodigoCedente, 7) + (n.size() == 12 ? n : "00000" + n)
        + CalcularDigitoNossoNumero(ATitulo) + "0" + Num(ATitulo.Carteira, 3);
}

void TcbBanco033::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente
        = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, ced.CodigoCedente.size() > 7 ? 9 : 7);
    ANossoNumero = NossoNumeroN(ATitulo) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
