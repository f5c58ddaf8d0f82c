/*
 * Builds the nosso número check digit, barcode free field and printed slip fields for bank 275
 * from the title's agency, account and nosso número. The printed number carries the digit that
 * CalcularDigitoNossoNumero returns.
 */
#include "cbCob275.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco275::GetNomeBanco() const
{
    return "Banco Real S.A.";
}

std::string TcbBanco275::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    // The digit covers 15 places of nosso número, then 4 of agency and 7 of account, in that
    // order.
    return Modulo10(NossoNumeroC(ATitulo, 15) + AgenciaC(ATitulo, 4) + ContaC(ATitulo, 7));
}

std::string TcbBanco275::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // Widths 4, 7, 1 and 13 (agency, account, account digit, nosso número) add up to the 25-place
    // free field.
    return AgenciaC(ATitulo, 4) + ContaC(ATitulo, 7) + Num(ATitulo.Cedente.ContaBancaria.DigitoConta, 1)
        + NossoNumeroC(ATitulo, 13);
}

void TcbBanco275::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(c.NumeroConta, 7) + "-" + c.DigitoConta;
    ANossoNumero = Num(ATitulo.NossoNumero, 15) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 1);
    AEspecieDocumento.clear();
    AUsoBanco = Aparado(c.UsoBanco);
}
