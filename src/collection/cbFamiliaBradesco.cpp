/*
 * Builds the check digit, the barcode free field and the slip texts shared by the Bradesco-layout
 * banks, and gives them to a rule class that has no file support. CarteiraNossoNumero11 feeds both
 * DigitoRegraP, through CalcularDigitoNossoNumero, and the free field. Num cuts over-long values
 * silently, while AgenciaC, NossoNumeroC and ContaC throw ECobranca when the part they would cut
 * holds anything but zeros.
 */
#include "cbFamiliaBradesco.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string DigitoRegraP(const std::string& ADigitos)
{
    const int r = std::stoi(Modulo11(ADigitos, 7, true));
    // r is the remainder, so a remainder of 3 gives the digit "8".
    return r == 1 ? "P" : r == 0 ? "0" : std::to_string(11 - r);
}

std::string CarteiraNossoNumero11(const TcbTitulo& ATitulo)
{
    // 2 + 11 = 13 digits; the carteira is cut without a check, but the nosso número is checked.
    return Num(ATitulo.Carteira, 2) + NossoNumeroC(ATitulo, 11);
}

std::string CampoLivreFamiliaBradesco(const TcbTitulo& ATitulo)
{
    // 4 + 13 + 7 + 1 = 25 characters; any of the three checked fields can throw ECobranca.
    return AgenciaC(ATitulo, 4) + CarteiraNossoNumero11(ATitulo) + ContaC(ATitulo, 7) + "0";
}

std::string CodigoCedenteImpresso(const TcbTitulo& ATitulo)
{
    const std::string& codigo = ATitulo.Cedente.CodigoCedente;
    // The width is measured on the trimmed code, so "123" prints as "0000123" and a 9-character
    // code keeps all 9.
    const int largura = static_cast<int>(Aparado(codigo).size());
    return Num(codigo, largura > 7 ? largura : 7);
}

std::string AgenciaCodigoCedenteFamiliaBradesco(const TcbTitulo& ATitulo)
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    // The agency and code digits are printed as stored, without padding.
    return Num(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + CodigoCedenteImpresso(ATitulo) + "-"
        + ced.DigitoCodigoCedente;
}

std::string TcbBancoFamiliaBradescoSemArquivo::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return DigitoRegraP(CarteiraNossoNumero11(ATitulo));
}

std::string TcbBancoFamiliaBradescoSemArquivo::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    return CampoLivreFamiliaBradesco(ATitulo);
}

void TcbBancoFamiliaBradescoSemArquivo::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // Runs before the texts are built, so a nosso número that does not fit is refused here rather
    // than cut by the unchecked Num below.
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = AgenciaCodigoCedenteFamiliaBradesco(ATitulo);
    // Carteira "9", nosso número "123" and digit "P" print as "09/00000000123-P".
    ANossoNumero = Num(ATitulo.Carteira, 2) + "/" + Num(ATitulo.NossoNumero, 11) + "-" + dv;
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}

bool TcbBancoFamiliaBradescoSemArquivo::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    // false tells the caller that this bank has no remittance file.
    return false;
}

bool TcbBancoFamiliaBradescoSemArquivo::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
