/*
 * Implements bank 399's two schemes, chosen by CobrancaRegistrada. Registered titles use a
 * 10-place nosso número with its Modulo11 digit, the agency and the account. Other titles use the
 * cedente code, a shortened nosso número and the Julian date. Correspondent 637 changes the
 * account layout.
 */
#include "cbCob399.h"

#include "cbCodigos.h"
#include "cbData.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

bool Registrada(const TcbTitulo& t)
{
    return t.CobrancaRegistrada != 0;
}

// Correspondent 637 with a one-character account digit prints six places of account.
bool Conta637(const TcbContaBancaria& c)
{
    return c.BancoCorrespondente == "637" && c.DigitoConta.size() == 1;
}

std::string ParteConta(const TcbTitulo& t)
{
    const TcbContaBancaria& c = t.Cedente.ContaBancaria;
    // There are three layouts. Other correspondents take account 5 plus digit 2. For 637, a
    // one-character digit gives account 6 plus that digit; any other digit gives account 5 plus
    // the digit as stored.
    if (c.BancoCorrespondente != "637")
        return ContaC(t, 5) + Num(c.DigitoConta, 2);
    if (Conta637(c))
        return ContaC(t, 6) + c.DigitoConta;
    return ContaC(t, 5) + c.DigitoConta;
}

} // namespace

std::string TcbBanco399::GetNomeBanco() const
{
    return "HSBC";
}

bool TcbBanco399::OfereceOperacao(std::string_view ANome) const
{
    return ANome == "DataJuliano" || TcbBancoRegra::OfereceOperacao(ANome);
}

std::string TcbBanco399::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Registrada(ATitulo) ? Modulo11(NossoNumeroC(ATitulo, 10), 7) : Modulo11(ATitulo.NossoNumero, 9);
}

std::string TcbBanco399::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    if (Registrada(ATitulo)) {
        const std::string nn = NossoNumeroC(ATitulo, 10);
        return nn + Modulo11(nn, 7) + AgenciaC(ATitulo, 4) + ParteConta(ATitulo) + "001";
    }
    const std::string& nn = ATitulo.NossoNumero;
    // Drops the last three characters, so a 16-character nosso número keeps its first 13. Three
    // characters or fewer become empty.
    const std::string semUltimos = nn.size() > 3 ? nn.substr(0, nn.size() - 3) : std::string();
    return Num(ATitulo.Cedente.CodigoCedente, 7) + NumChecado(semUltimos, 13, kCampoNossoNumero)
        + Num(ATitulo.DataJuliana, 4) + "2";
}

void TcbBanco399::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string&, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    AEspecieDocumento.clear();
    // The agency, nosso número and UsoBanco outputs are filled only when CobrancaRegistrada equals
    // 1; otherwise they keep the caller's values. The carteira output is never written.
    if (ATitulo.CobrancaRegistrada != 1)
        return;
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/"
        + (Conta637(c) ? Num(c.NumeroConta, 6) + "-" + c.DigitoConta
                       : Num(c.NumeroConta, 5) + "-" + Num(c.DigitoConta, 2));
    ANossoNumero = Num(ATitulo.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(ATitulo);
    AUsoBanco = Aparado(c.UsoBanco);
}

int TcbBanco399::DataJuliano(TDateTime DT) const
{
    int ano, mes, dia;
    DecodeDate(DT, ano, mes, dia);
    // The cast drops the time of day, and the +1 makes the first day of the year 1. Example: day
    // 32 in a year ending in 4 gives 32 * 10 + 4 = 324.
    const int diaDoAno = static_cast<int>(DT - EncodeDate(ano, 1, 1)) + 1;
    return diaDoAno * 10 + ano % 10;
}
