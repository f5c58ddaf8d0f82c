#include "cbCob643.h"

#include "cbCorrespondente.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco643::GetNomeBanco() const
{
    return "Banco Pine S/A";
}

std::string TcbBanco643::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return DigitoCorrespondente(ATitulo);
}

std::string TcbBanco643::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    return CampoLivreCorrespondente(ATitulo);
}

void TcbBanco643::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, 7);
    ANossoNumero = Num(c.CodigoAgencia, 4) + "/" + Num(ATitulo.Carteira, 3) + "/" + Num(ATitulo.NossoNumero, 10) + dv;
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
