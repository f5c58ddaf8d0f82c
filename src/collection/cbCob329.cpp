/*
 * Bank 329 reuses the Bradesco-family helpers for its check digit, barcode free field and printed
 * cedente code. It has no file exchange, so GerarRemessa and LerRetorno both return false.
 */
#include "cbCob329.h"

#include "cbFamiliaBradesco.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco329::GetNomeBanco() const
{
    return "QI SCD";
}

std::string TcbBanco329::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    // DigitoRegraP is applied to the carteira-plus-nosso-número string that CarteiraNossoNumero11
    // builds.
    return DigitoRegraP(CarteiraNossoNumero11(ATitulo));
}

std::string TcbBanco329::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    return CampoLivreFamiliaBradesco(ATitulo);
}

void TcbBanco329::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente
        = Num(c.CodigoAgencia, 4) + "/" + CodigoCedenteImpresso(ATitulo) + "-" + ced.DigitoCodigoCedente;
    // Only the first eleven characters of the nosso número are printed; substr also accepts
    // shorter strings.
    ANossoNumero = Num(ATitulo.NossoNumero.substr(0, 11), 11) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    // With a blank UsoBanco, the output keeps whatever value the caller passed in.
    if (!EmBranco(c.UsoBanco))
        AUsoBanco = Num(c.UsoBanco, 7);
}

bool TcbBanco329::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco329::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
