/*
 * Computes the barcode free field and slip fields for bank 347. A digit from DigitoCampoLivre goes
 * into both the free field and the printed agency/code; it covers 13 places of nosso número, 4 of
 * agency and 7 of cedente code.
 */
#include "cbCob347.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

std::string DigitoCampoLivre(const TcbTitulo& t)
{
    return Modulo10(NossoNumeroC(t, 13) + AgenciaC(t, 4) + Num(t.Cedente.CodigoCedente, 7));
}

std::string EspecieSudameris(TEspecieDocumento especie)
{
    // Maps the document kind to the bank's two-digit code. Each "Indicacao" variant shares the
    // code of its plain kind. Any other kind gives an empty string, which FormatarBoleto prints as
    // is.
    switch (especie) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return "01";
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return "08";
    case edNotaSeguro: return "03";
    case edRecibo: return "05";
    default: return "";
    }
}

} // namespace

std::string TcbBanco347::GetNomeBanco() const
{
    return "SUDAMERIS";
}

std::string TcbBanco347::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    // Nothing of the slip uses this digit, so the six places are taken as the bank defines them.
    return Modulo11(Num(ATitulo.Carteira, 2) + Num(ATitulo.NossoNumero, 6), 9);
}

std::string TcbBanco347::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // Widths 4, 7, 1 and 13 make up the 25-place free field.
    return AgenciaC(ATitulo, 4) + Num(ATitulo.Cedente.CodigoCedente, 7) + DigitoCampoLivre(ATitulo)
        + NossoNumeroC(ATitulo, 13);
}

void TcbBanco347::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    // The nosso número is printed at 13 places with no check digit.
    ANossoNumero = Num(ATitulo.NossoNumero, 13);
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "." + Num(ced.CodigoCedente, 7) + "." + DigitoCampoLivre(ATitulo);
    ACarteira = EsqBranco(ATitulo.Carteira, 2);
    AEspecieDocumento = EspecieSudameris(ATitulo.EspecieDocumento);
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TcbBanco347::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    RecusarRetornoComoRemessa();
}
