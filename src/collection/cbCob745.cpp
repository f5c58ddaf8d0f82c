/*
 * Computes bank 745's nosso número digit with Modulo11Base9, its 25-place free field and its slip
 * fields. The trimmed CodigoConvenio serves as the cedente identifier.
 */
#include "cbCob745.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco745::GetNomeBanco() const
{
    return "CITIBANK";
}

std::string TcbBanco745::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11Base9(NossoNumeroC(ATitulo, 11));
}

std::string TcbBanco745::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // "3", carteira 3, convênio 9, nosso número 11 and the digit make 25 places.
    return "3" + Num(ATitulo.Carteira, 3) + Num(Aparado(ATitulo.Cedente.CodigoConvenio), 9) + NossoNumeroC(ATitulo, 11)
        + CalcularDigitoNossoNumero(ATitulo);
}

void TcbBanco745::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string&, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(Aparado(ced.CodigoConvenio), 9);
    ANossoNumero = Num(ATitulo.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(ATitulo);
    // Only these two kinds set the species. For any other kind, that output keeps the caller's
    // value, as does the unnamed carteira output.
    if (ATitulo.EspecieDocumento == edDuplicataMercantil)
        AEspecieDocumento = "DM";
    else if (ATitulo.EspecieDocumento == edDuplicataMercantialIndicacao)
        AEspecieDocumento = "DMI";
    AUsoBanco = Aparado(c.UsoBanco);
}
