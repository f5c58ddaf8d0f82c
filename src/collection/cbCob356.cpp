/*
 * Builds the check digits, 25-place barcode free field and slip fields for bank 356. The free
 * field and the printed agency/account each carry a Modulo10 digit over nosso número, agency and
 * account. The free field takes the nosso número at 13 places and the printed one at 7.
 */
#include "cbCob356.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco356::GetNomeBanco() const
{
    return "Banco Real ABN AMRO";
}

std::string TcbBanco356::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    // Modulo10 runs over 26 places: nosso número 15, agency 4 and account 7.
    return Modulo10(NossoNumeroC(ATitulo, 15) + AgenciaC(ATitulo, 4) + ContaC(ATitulo, 7));
}

std::string TcbBanco356::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const std::string agenciaConta = AgenciaC(ATitulo, 4) + ContaC(ATitulo, 7);
    const std::string nn = NossoNumeroC(ATitulo, 13);
    return agenciaConta + Modulo10(nn + agenciaConta) + nn;
}

void TcbBanco356::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    const std::string agencia = Num(c.CodigoAgencia, 4);
    const std::string conta = Num(c.NumeroConta, 7);
    AAgenciaCodigoCedente = agencia + "/" + conta + "-" + Modulo10(Num(ATitulo.NossoNumero, 7) + agencia + conta);
    ANossoNumero = Num(ATitulo.NossoNumero, 7);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
