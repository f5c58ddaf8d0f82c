/*
 * Computes bank 453's nosso número digit from agency, contract and nosso número, then builds the
 * free field and slip fields around that digit.
 */
#include "cbCob453.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco453::GetNomeBanco() const
{
    return "BANCO RURAL";
}

std::string TcbBanco453::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // The 21 places (agency 4, contract type 2, contract 7, contract digit 1, nosso número 7) go
    // to Modulo10Pesos1973. Its result must be numeric, since std::stoi throws otherwise. A result
    // of 0 gives 0; any other gives 10 minus it, so 3 gives 7.
    const int r = std::stoi(Modulo10Pesos1973(AgenciaC(ATitulo, 4) + Num(c.TipoContrato, 2) + Num(c.NumeroContrato, 7)
        + Num(c.DigitoContrato, 1) + NossoNumeroC(ATitulo, 7)));
    return std::to_string(r == 0 ? 0 : 10 - r);
}

std::string TcbBanco453::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // The layout carries only the last three digits of the agency.
    return "0" + Num(c.CodigoAgencia, 3) + Num(c.TipoContrato, 2) + Num(c.NumeroContrato, 7) + Num(c.DigitoContrato, 1)
        + NossoNumeroC(ATitulo, 7) + CalcularDigitoNossoNumero(ATitulo) + "000";
}

void TcbBanco453::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente
        = Num(c.CodigoAgencia, 4) + " " + Num(c.TipoConta, 2) + "." + Num(c.NumeroConta, 7) + "-" + c.DigitoConta;
    ANossoNumero = Num(ATitulo.NossoNumero, 7) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = "CV";
    AEspecieDocumento = "DM";
    AUsoBanco = Num(c.UsoBanco, 10);
}
