/*
 * Bank 224 defines its name and slip texts and takes its check digit and free field from
 * TcbBancoCorrespondente. Remittance and return answer false rather than the base's refusal.
 */
#include "cbCob224.h"

#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco224::GetNomeBanco() const
{
    return "BANCO FIBRA";
}

void TcbBanco224::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, 9) + ced.DigitoCodigoCedente;
    // The agency and carteira are repeated inside the printed nosso número, ahead of its 10 places
    // and the inherited check digit.
    ANossoNumero
        = Num(c.CodigoAgencia, 4) + "/" + Num(ATitulo.Carteira, 3) + "/" + Num(ATitulo.NossoNumero, 10) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    // UsoBanco is copied without trimming, even when blank.
    AUsoBanco = c.UsoBanco;
}

bool TcbBanco224::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco224::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
