/*
 * Bank 104 uses a 17-place nosso número for the check digit and the slip. It builds a free field
 * from the beneficiary code and the spread nosso número, ending in a check digit over that key,
 * and maps the title's document species to the bank's abbreviations.
 */
#include "cbCob104.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

std::string EspecieCaixa(TEspecieDocumento especie)
{
    switch (especie) {
    case edApoliceSeguro: return "AP";
    case edCheque: return "CH";
    case edDuplicataMercantil: return "DM";
    case edDuplicataMercantialIndicacao: return "DMI";
    case edDuplicataRural: return "DR";
    case edDuplicataServico: return "DS";
    case edDuplicataServicoIndicacao: return "DSI";
    case edFatura: return "FAT";
    case edLetraCambio: return "LC";
    case edMensalidadeEscolar: return "ME";
    case edTriplicataMercantil: return "TM";
    case edNotaCreditoComercial: return "NCC";
    case edNotaCreditoExportacao: return "NCE";
    case edNotaCreditoIndustrial: return "NCI";
    case edNotaCreditoRural: return "NCR";
    case edNotaDebito: return "ND";
    case edNotaPromissoria: return "NP";
    case edNotaPromissoriaRural: return "NPR";
    case edNotaSeguro: return "NS";
    case edParcelaConsorcio: return "PC";
    case edRecibo: return "RC";
    case edTriplicataServico: return "TS";
    // A species without a code here prints an empty species field.
    default: return "";
    }
}

} // namespace

std::string TcbBanco104::GetNomeBanco() const
{
    return "Caixa Econ. Federal";
}

std::string TcbBanco104::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11(NossoNumeroC(ATitulo, 17), 9);
}

std::string TcbBanco104::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const std::string m = NossoNumeroC(ATitulo, 17);
    // Either way the beneficiary takes 7 characters: the whole code, or 6 places plus its
    // one-character digit.
    const std::string beneficiario = ced.Cedente7posicoes ? Num(ced.CodigoCedente, 7)
                                                          : Num(ced.CodigoCedente, 6) + Num(ced.DigitoCodigoCedente, 1);
    // The nosso número is spread: digits 3-5, 1, 6-8, 2, 9-17.
    const std::string k
        = beneficiario + m.substr(2, 3) + m.substr(0, 1) + m.substr(5, 3) + m.substr(1, 1) + m.substr(8, 9);
    // The key is 7 + 17 = 24 characters, and one check digit over it makes the free field's 25.
    return k + Modulo11(k, 9);
}

void TcbBanco104::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    // A 7-position cedente code is printed in 7 places, otherwise in 6; either way the code's
    // digit follows.
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, ced.Cedente7posicoes ? 7 : 6) + "-"
        + ced.DigitoCodigoCedente;
    ANossoNumero = Num(ATitulo.NossoNumero, 17) + "-" + CalcularDigitoNossoNumero(ATitulo);
    // The carteira goes through EsqBranco here, not Num as in the other fields.
    ACarteira = EsqBranco(ATitulo.Carteira, 2);
    AEspecieDocumento = EspecieCaixa(ATitulo.EspecieDocumento);
    AUsoBanco = Aparado(c.UsoBanco);
}
