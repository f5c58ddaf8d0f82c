/*
 * Bank 004 uses a 7-place nosso número throughout. Its check digit goes into both the bar code
 * free field and the printed slip.
 */
#include "cbCob004.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco004::GetNomeBanco() const
{
    return "BANCO DO NORDESTE";
}

std::string TcbBanco004::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11(NossoNumeroC(ATitulo, 7), 9);
}

std::string TcbBanco004::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // The parts come to 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25 characters, with the trailing "000" filling
    // out the width.
    return AgenciaC(ATitulo, 4) + ContaC(ATitulo, 7) + Num(c.DigitoConta, 1) + NossoNumeroC(ATitulo, 7)
        + CalcularDigitoNossoNumero(ATitulo) + Num(ATitulo.Carteira, 2) + "000";
}

void TcbBanco004::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Num(ced.CodigoCedente, 7) + "-"
        + ced.DigitoCodigoCedente;
    // The check digit is always printed here; there is no ImprimirDigitoBoleto switch as bank 001
    // has.
    ANossoNumero = Num(ATitulo.NossoNumero, 7) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
