/*
 * Fills bank 604's slip fields. The nosso número digit and free field come from
 * TcbBancoCorrespondente, and LerRetorno passes to the inherited RecusarRetornoComoRemessa.
 */
#include "cbCob604.h"

#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco604::GetNomeBanco() const
{
    return "BANCO INDUSTRIAL DO BRASIL";
}

void TcbBanco604::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    // Agency, agency digit, cedente code and code digit run together, with only a "/" between
    // agency and code.
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + Num(c.DigitoAgencia, 1) + "/" + Num(ced.CodigoCedente, 8)
        + Num(ced.DigitoCodigoCedente, 1);
    // Repeats agency and digit, then carteira, the 10-place number and the inherited digit after
    // "-".
    ANossoNumero = Num(c.CodigoAgencia, 4) + Num(c.DigitoAgencia, 1) + "/" + Num(ATitulo.Carteira, 3) + "/"
        + Num(ATitulo.NossoNumero, 10) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TcbBanco604::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    RecusarRetornoComoRemessa();
}
