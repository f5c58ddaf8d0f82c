/*
 * Bank 001 chooses between two layouts by the length of the cedente's convênio: exactly seven
 * characters gives a 17-place nosso número, and any other length gives 11. The check digit, the
 * bar code free field and the printed nosso número all follow that choice.
 */
#include "cbCob001.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

// A convênio of seven characters puts it inside a 17-digit nosso número.
bool Convenio7(const TcbTitulo& t)
{
    // Only the length is checked, so "0123456" counts as seven characters but "123456" does not.
    return t.Cedente.CodigoConvenio.size() == 7;
}

std::string NossoNumeroImpresso(const TcbTitulo& t)
{
    return Num(t.NossoNumero, Convenio7(t) ? 17 : 11);
}

} // namespace

std::string TcbBanco001::GetNomeBanco() const
{
    return "Banco do Brasil SA";
}

std::string TcbBanco001::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11(NossoNumeroC(ATitulo, Convenio7(ATitulo) ? 17 : 11), 9);
}

std::string TcbBanco001::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // With a seven-character convênio the free field is 6 zeros + 17 + 2 = 25 characters;
    // otherwise it is 11 + 4 + 8 + 2 = 25.
    if (Convenio7(ATitulo))
        return "000000" + NossoNumeroC(ATitulo, 17) + Num(ATitulo.Carteira, 2);
    return NossoNumeroC(ATitulo, 11) + AgenciaC(ATitulo, 4) + Num(ATitulo.Cedente.CodigoCedente, 8)
        + Num(ATitulo.Carteira, 2);
}

void TcbBanco001::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Num(ced.CodigoCedente, 8) + "-"
        + ced.DigitoCodigoCedente;
    ANossoNumero = NossoNumeroImpresso(ATitulo);
    // Any value other than 1 prints the nosso número without its check digit.
    if (c.ImprimirDigitoBoleto == 1)
        ANossoNumero += "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
