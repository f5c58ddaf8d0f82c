#include "cbCob274.h"

#include "cbFamiliaBradesco.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco274::GetNomeBanco() const
{
    return "Banco BMP";
}

std::string TcbBanco274::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return DigitoRegraP(CarteiraNossoNumero11(ATitulo));
}

std::string TcbBanco274::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    return CampoLivreFamiliaBradesco(ATitulo);
}

void TcbBanco274::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + CodigoCedenteImpresso(ATitulo) + "-"
        + ced.DigitoCodigoCedente;
    ANossoNumero = Num(ATitulo.Carteira, 2) + "/" + Num(ATitulo.NossoNumero, 11) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}

bool TcbBanco274::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco274::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
