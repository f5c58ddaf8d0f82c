/*
 * Computes bank 748's nosso número digit, its self-checked 25-place free field and its slip
 * fields. Through CodigoC, the digit and the free field both use agency, posto and the same
 * cedente-or-account code.
 */
#include "cbCob748.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

// The beneficiary code, or the account when the code is all zeros.
std::string CodigoC(const TcbTitulo& t)
{
    const std::string codigo = Num(t.Cedente.CodigoCedente, 5);
    return codigo != "00000" ? codigo : ContaC(t, 5);
}

} // namespace

std::string TcbBanco748::GetNomeBanco() const
{
    return "SICREDI";
}

std::string TcbBanco748::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // Modulo11 runs over agency 4, posto 2, code 5 and nosso número 8.
    return Modulo11(AgenciaC(ATitulo, 4) + Num(c.PostoAgencia, 2) + CodigoC(ATitulo) + NossoNumeroC(ATitulo, 8), 9);
}

std::string TcbBanco748::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // The first place is "1" only when CobrancaRegistrada equals 1, else "3". Then come carteira
    // 1, nosso número with digit 9, agency 4, posto 2, code 5 and "10", making 24 places. Their
    // Modulo11 digit completes 25.
    const std::string t = (ATitulo.CobrancaRegistrada == 1 ? "1" : "3") + Num(ATitulo.Carteira, 1)
        + NumChecado(ATitulo.NossoNumero + CalcularDigitoNossoNumero(ATitulo), 9, kCampoNossoNumero)
        + AgenciaC(ATitulo, 4) + Num(c.PostoAgencia, 2) + CodigoC(ATitulo) + "10";
    return t + Modulo11(t, 9);
}

void TcbBanco748::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string& nn = ATitulo.NossoNumero;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "." + c.PostoAgencia + "." + Num(ced.CodigoCedente, 5);
    // Splits the number into 2 and 6 places, so "24123456" prints as "24/123456-" plus the digit.
    // Two characters or fewer leave the second part empty.
    ANossoNumero = Num(nn.substr(0, 2), 2) + "/" + Num(nn.size() > 2 ? nn.substr(2, 6) : std::string(), 6) + "-"
        + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    if (!EmBranco(c.UsoBanco))
        AUsoBanco = Num(c.UsoBanco, 7);
}

bool TcbBanco748::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco748::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
