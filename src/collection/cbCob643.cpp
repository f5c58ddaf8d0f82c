/*
 * Fills bank 643's slip fields; the nosso número digit and free field come from
 * TcbBancoCorrespondente.
 */
#include "cbCob643.h"

#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco643::GetNomeBanco() const
{
    return "Banco Pine S/A";
}

void TcbBanco643::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, 7);
    // The inherited digit follows the 10-place number with no separator.
    ANossoNumero = Num(c.CodigoAgencia, 4) + "/" + Num(ATitulo.Carteira, 3) + "/" + Num(ATitulo.NossoNumero, 10) + dv;
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    // UsoBanco is copied as stored, without Aparado.
    AUsoBanco = c.UsoBanco;
}
