/*
 * Computes the nosso número digit, the 25-place barcode free field and the slip fields for bank
 * 341. Both the free field and the printed nosso número embed the digit from
 * CalcularDigitoNossoNumero.
 */
#include "cbCob341.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco341::GetNomeBanco() const
{
    return "Banco Itaú S.A.";
}

std::string TcbBanco341::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    // Modulo10 runs over 20 places: agency 4, account 5, carteira 3 and nosso número 8.
    return Modulo10(AgenciaC(ATitulo, 4) + ContaC(ATitulo, 5) + Num(ATitulo.Carteira, 3) + NossoNumeroC(ATitulo, 8));
}

std::string TcbBanco341::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const std::string agenciaConta = AgenciaC(ATitulo, 4) + ContaC(ATitulo, 5);
    // Carteira 3, nosso número 8, its digit, agency and account 9, their own Modulo10 digit and
    // "000" make 25 places.
    return Num(ATitulo.Carteira, 3) + NossoNumeroC(ATitulo, 8) + CalcularDigitoNossoNumero(ATitulo) + agenciaConta
        + Modulo10(agenciaConta) + "000";
}

void TcbBanco341::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, 5) + "-" + ced.DigitoCodigoCedente;
    ANossoNumero
        = Num(ATitulo.Carteira, 3) + "/" + Num(ATitulo.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
