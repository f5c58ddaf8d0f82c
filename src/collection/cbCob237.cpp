/*
 * Bank 237 switches on the account's correspondent bank. "320" and "422" change the input to the
 * check digit, while "229", "707" and "422" change the free field. The slip texts have a default
 * layout, a "422" layout and one for the rest, and several results depend on the current year.
 */
#include "cbCob237.h"

#include "cbCodigos.h"
#include "cbData.h"
#include "cbFamiliaBradesco.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

// The "422" variant carries the current year, not a date of the title.
std::string AnoCorrente()
{
    // This is the two-digit year of today, so codes built in different years differ for the same
    // title.
    return FormatarDataHora("yy", Hoje());
}

std::string DigitoNV(const TcbTitulo& t)
{
    return Modulo11Variante(NossoNumeroC(t, 8), 9);
}

} // namespace

std::string TcbBanco237::GetNomeBanco() const
{
    return "BRADESCO S.A.";
}

std::string TcbBanco237::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    // For "320", 2 + 2 + 9 = 13 characters go into DigitoRegraP, with the correspondent's agency
    // in the middle.
    if (c.BancoCorrespondente == "320")
        return DigitoRegraP(
            Num(ATitulo.Carteira, 2) + Num(c.CodigoAgenciaCorrespondente, 2) + NossoNumeroC(ATitulo, 9));
    // For "422", the input is the carteira, the year, the 8-place number and its Modulo11Variante
    // digit, again 13 characters.
    if (c.BancoCorrespondente == "422")
        return DigitoRegraP(Num(ATitulo.Carteira, 2) + AnoCorrente() + NossoNumeroC(ATitulo, 8) + DigitoNV(ATitulo));
    return DigitoRegraP(CarteiraNossoNumero11(ATitulo));
}

std::string TcbBanco237::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const std::string& correspondente = ced.ContaBancaria.BancoCorrespondente;
    // "229" and "707" put the cedente code after the carteira and number and end in "0". A "320"
    // correspondent, though special in the check digit, takes the family free field here.
    if (correspondente == "229" || correspondente == "707")
        return AgenciaC(ATitulo, 4) + CarteiraNossoNumero11(ATitulo) + Num(ced.CodigoCedente, 7) + "0";
    // The parts come to 4 + 2 + 2 + 8 + 1 + 7 + 1 = 25 characters.
    if (correspondente == "422")
        return AgenciaC(ATitulo, 4) + Num(ATitulo.Carteira, 2) + AnoCorrente() + NossoNumeroC(ATitulo, 8)
            + DigitoNV(ATitulo) + ContaC(ATitulo, 7) + "0";
    return CampoLivreFamiliaBradesco(ATitulo);
}

void TcbBanco237::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = AgenciaCodigoCedenteFamiliaBradesco(ATitulo);
    AEspecieDocumento = "DM";
    // The default layout needs both no correspondent and NossoNumeroRegraPadrao equal to 1. A
    // blank correspondent with any other value takes the last branch.
    if (EmBranco(c.BancoCorrespondente) && c.NossoNumeroRegraPadrao == 1) {
        ANossoNumero = Num(ATitulo.Carteira, 3) + "/" + Num(ATitulo.NossoNumero.substr(0, 4), 4) + "/"
            + Num(ATitulo.NossoNumero, 7) + "-" + dv;
        ACarteira = Num(ATitulo.Carteira, 3);
        if (!EmBranco(c.UsoBanco))
            AUsoBanco = Num(c.UsoBanco, 7);
    } else if (c.BancoCorrespondente == "422") {
        ANossoNumero = Num(ATitulo.Carteira, 2) + "/" + Num(AnoCorrente(), 2) + Num(ATitulo.NossoNumero, 8)
            + Modulo11Variante(ATitulo.NossoNumero, 9) + "-" + dv;
        ACarteira = Num(ATitulo.Carteira, 2);
        // For this correspondent, a blank UsoBanco prints "CIP130".
        AUsoBanco = EmBranco(c.UsoBanco) ? std::string("CIP130") : Aparado(c.UsoBanco);
    } else {
        ANossoNumero = Num(ATitulo.Carteira, 2) + "/" + Num(ATitulo.NossoNumero, 11) + "-" + dv;
        ACarteira = Num(ATitulo.Carteira, 2);
        AUsoBanco = c.UsoBanco;
    }
}

bool TcbBanco237::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco237::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
