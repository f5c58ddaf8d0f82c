/*
 * Computes bank 422's nosso número digit with Modulo11Variante, its 25-place free field and its
 * slip fields.
 */
#include "cbCob422.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco422::GetNomeBanco() const
{
    return "Banco Safra";
}

std::string TcbBanco422::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11Variante(NossoNumeroC(ATitulo, 8), 9);
}

std::string TcbBanco422::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // "7", agency 5, account 8, cedente digit 1, nosso número 8, its digit and "2" make 25 places.
    return "7" + AgenciaC(ATitulo, 5) + ContaC(ATitulo, 8) + Num(ATitulo.Cedente.DigitoCodigoCedente, 1)
        + NossoNumeroC(ATitulo, 8) + CalcularDigitoNossoNumero(ATitulo) + "2";
}

void TcbBanco422::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    // The printed code is the cedente code at 8 places, while the free field uses the account at 8
    // places.
    AAgenciaCodigoCedente
        = Num(c.CodigoAgencia, 5) + "/" + Num(ced.CodigoCedente, 8) + "-" + Num(ced.DigitoCodigoCedente, 1);
    ANossoNumero = Num(ATitulo.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
