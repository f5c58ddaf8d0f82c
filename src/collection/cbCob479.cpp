/*
 * Computes bank 479's Modulo11 nosso número digit, its 25-place free field and its slip fields.
 */
#include "cbCob479.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco479::GetNomeBanco() const
{
    return "Bank Boston";
}

std::string TcbBanco479::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    // The digit covers only 8 places of nosso número, though the free field carries 14.
    return Modulo11(NossoNumeroC(ATitulo, 8), 9);
}

std::string TcbBanco479::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // Cedente code 9, nosso número 14, the digit and "8" make 25 places.
    return Num(ATitulo.Cedente.CodigoCedente, 9) + NossoNumeroC(ATitulo, 14) + CalcularDigitoNossoNumero(ATitulo) + "8";
}

void TcbBanco479::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    // Agency and cedente code are joined as stored, with no padding.
    AAgenciaCodigoCedente = c.CodigoAgencia + "/" + ced.CodigoCedente;
    ANossoNumero = DirBranco(ATitulo.NossoNumero, 14) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = EsqBranco(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
