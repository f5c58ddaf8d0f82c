/*
 * Computes bank 653's Modulo10 nosso número digit, its 25-place free field and its slip fields.
 */
#include "cbCob653.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco653::GetNomeBanco() const
{
    return "Banco Indusval S. A. - Voiter";
}

std::string TcbBanco653::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    return Modulo10(NossoNumeroC(ATitulo, 8));
}

std::string TcbBanco653::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    // "30000", nosso número 8, CodigoEmpresaBanco 8 and "0000" make 25 places; no check digit goes
    // in.
    return "30000" + NossoNumeroC(ATitulo, 8) + Num(ATitulo.Cedente.CodigoEmpresaBanco, 8) + "0000";
}

void TcbBanco653::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    // The cedente code at 9 places is followed by its digit as stored.
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, 9) + "-" + ced.DigitoCodigoCedente;
    // The printed nosso número is 8 places without the digit.
    ANossoNumero = Num(ATitulo.NossoNumero, 8);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
