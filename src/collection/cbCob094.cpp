/*
 * Bank 094 follows the Bradesco family helpers. The check digit comes from DigitoRegraP over the
 * carteira and a 10-place nosso número, the agency and cedente text comes from the family helper,
 * and the free field has a layout of its own. Remittance and return answer false instead of the
 * base's refusal.
 */
#include "cbCob094.h"

#include "cbFamiliaBradesco.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco094::GetNomeBanco() const
{
    return "Banco FINAXIS";
}

std::string TcbBanco094::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return DigitoRegraP(Num(ATitulo.Carteira, 2) + NossoNumeroC(ATitulo, 10));
}

std::string TcbBanco094::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // The free field is 12 + 10 + 2 + the fixed "3" = 25 characters.
    return Num(ATitulo.Cedente.CodigoCedente, 12) + NossoNumeroC(ATitulo, 10) + Num(ATitulo.Carteira, 2) + "3";
}

void TcbBanco094::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = AgenciaCodigoCedenteFamiliaBradesco(ATitulo);
    // Only the first ten characters of the title's nosso número are printed.
    ANossoNumero = Num(ATitulo.NossoNumero.substr(0, 10), 10) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    // A blank UsoBanco leaves the preset text untouched.
    if (!EmBranco(c.UsoBanco))
        AUsoBanco = Num(c.UsoBanco, 7);
}

bool TcbBanco094::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco094::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
