/*
 * Computes bank 756's check digit with its own weighted sum, plus the 25-place free field and the
 * slip fields. GerarRemessa and LerRetorno always return false.
 */
#include "cbCob756.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

std::string TcbBanco756::CalcularDVSicoob(
    const std::string& AAgencia, const std::string& ACodigoCedente, const std::string& ANumero)
{
    // Weights 3, 1, 9, 7 repeat over 21 places (agency 4, code 10, number 7), so the first and
    // fifth places both get 3.
    static constexpr int pesos[] = { 3, 1, 9, 7 };
    const std::string digitos = Num(AAgencia, 4) + Num(ACodigoCedente, 10) + Num(ANumero, 7);
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i)
        soma += ValorDigito(digitos[i]) * pesos[i % 4];
    const int r = soma % 11;
    // Remainders 0 and 1 give "0"; any other r gives 11 minus r, so r = 5 gives "6".
    return std::to_string(r > 1 ? 11 - r : 0);
}

std::string TcbBanco756::GetNomeBanco() const
{
    return "SICOOB";
}

std::string TcbBanco756::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    return CalcularDVSicoob(
        AgenciaC(ATitulo, 4), Num(ced.CodigoCedente, 9) + Num(ced.DigitoCodigoCedente, 1), NossoNumeroC(ATitulo, 7));
}

std::string TcbBanco756::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    // Carteira 1, agency 4, carteira 2, code without leading zeros at 6, code digit, nosso número
    // 7, its digit, then Parcela through Esq with 3.
    return Num(ATitulo.Carteira, 1) + AgenciaC(ATitulo, 4) + Num(ATitulo.Carteira, 2)
        + Num(RemoverZerosEsquerda(ced.CodigoCedente), 6) + Num(ced.DigitoCodigoCedente, 1) + NossoNumeroC(ATitulo, 7)
        + CalcularDigitoNossoNumero(ATitulo) + Esq(ATitulo.Parcela, 3);
}

void TcbBanco756::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente
        = Num(c.CodigoAgencia, 4) + "/" + Num(RemoverZerosEsquerda(ced.CodigoCedente), 6) + ced.DigitoCodigoCedente;
    ANossoNumero = Num(ATitulo.NossoNumero, 7);
    // The digit is printed only when ImprimirDigitoBoleto is 1.
    if (c.ImprimirDigitoBoleto == 1)
        ANossoNumero += "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 1);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TcbBanco756::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    return false;
}

bool TcbBanco756::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    return false;
}
