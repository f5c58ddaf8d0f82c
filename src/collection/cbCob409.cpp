/*
 * Computes bank 409's two nosso número digits, its 25-place free field and its slip fields. The
 * second digit from SegundoDigito depends on the first, so each caller computes the first once and
 * passes it in.
 */
#include "cbCob409.h"

#include "cbCodigos.h"
#include "cbData.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

namespace {

std::string SegundoDigito(const TcbTitulo& t, const std::string& dv)
{
    // Modulo11 runs over "1", the 10-place nosso número and the first digit.
    return Modulo11("1" + NossoNumeroC(t, 10) + dv, 9);
}

} // namespace

std::string TcbBanco409::GetNomeBanco() const
{
    return "UNIBANCO";
}

std::string TcbBanco409::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo11(NossoNumeroC(ATitulo, 10), 9);
}

std::string TcbBanco409::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    // "04", the due date as yymmdd, agency 4, agency digit 1, nosso número 10 and both digits give
    // 25 places.
    return "04" + FormatarDataHora("yymmdd", ATitulo.DataVencimento) + AgenciaC(ATitulo, 4)
        + Num(ATitulo.Cedente.ContaBancaria.DigitoAgencia, 1) + NossoNumeroC(ATitulo, 10) + dv
        + SegundoDigito(ATitulo, dv);
}

void TcbBanco409::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    const std::string dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = DirBranco(c.CodigoAgencia, 4) + "-" + Num(c.DigitoAgencia, 1) + "/"
        + Num(ced.CodigoCedente, 6) + "-" + Num(ced.DigitoCodigoCedente, 1);
    // Printed as "1/", the ten nosso número places with the first digit appended, then "/" and the
    // second digit.
    ANossoNumero = "1/" + Num(ATitulo.NossoNumero, 10) + dv + "/" + SegundoDigito(ATitulo, dv);
    ACarteira = EsqBranco(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
