/*
 * Bank 021 uses two-digit checks. The printed nosso número carries two Modulo11 digits, the second
 * taken over the number with the first appended. The free field ends in a pair made of a Modulo10
 * step and a Modulo11 step, and the Modulo11 step may change the first digit.
 */
#include "cbCob021.h"

#include "cbCodigos.h"
#include "cbRegraUtil.h"

using namespace cbRegra;

int Modulo10Banestes(const std::string& ATexto)
{
    int soma = 0;
    int peso = 2;
    for (auto it = ATexto.rbegin(); it != ATexto.rend(); ++it) {
        // Weights alternate 2, 1 from the rightmost digit, and products above 9 lose 9. For "12":
        // 2·2 = 4 plus 1·1 = 1 gives 5, so the digit is 10 − 5 = 5.
        int produto = ValorDigito(*it) * peso;
        if (produto > 9)
            produto -= 9;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

int Modulo11Banestes(const std::string& ATexto, int& APrimeiroDigito)
{
    for (;;) {
        const int r = std::stoi(Modulo11(ATexto + std::to_string(APrimeiroDigito), 7, true));
        if (r != 1)
            return r == 0 ? 0 : 11 - r;
        // A remainder of 1 leaves no valid digit, so the first digit is raised and the key is
        // tried again; for example, 9 becomes 0.
        APrimeiroDigito = (APrimeiroDigito + 1) % 10;
    }
}

std::string CalcularDuploDigito(const std::string& ATexto)
{
    int primeiro = Modulo10Banestes(ATexto);
    // primeiro is passed by reference, so the returned pair holds the first digit as
    // Modulo11Banestes last used it.
    const int segundo = Modulo11Banestes(ATexto, primeiro);
    return std::to_string(primeiro) + std::to_string(segundo);
}

std::string TcbBanco021::GetNomeBanco() const
{
    return "BANESTES";
}

std::string TcbBanco021::CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const
{
    const std::string nn = NossoNumeroC(ATitulo, 8);
    const std::string d1 = Modulo11(nn, 9);
    return d1 + Modulo11(nn + d1, 10);
}

std::string TcbBanco021::GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const
{
    const TcbContaBancaria& c = ATitulo.Cedente.ContaBancaria;
    const std::string conta = c.NumeroConta + c.DigitoConta;
    // Only the first eleven characters are kept: refuse what would be cut away.
    if (conta.size() > 11 && !EmBranco(conta.substr(11)))
        throw ECobranca(FormatarMensagem("%s \"%s\" não cabe em %d posições", { kCampoConta, Aparado(conta), "11" }));
    // The key is 8 + 11 + 1 + 3 = 23 characters, and the two check digits bring the free field to
    // 25.
    const std::string k = NossoNumeroC(ATitulo, 8) + Num(conta.substr(0, 11), 11) + "4" + "021";
    return k + CalcularDuploDigito(k);
}

void TcbBanco021::FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
    std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const
{
    const TcbCedente& ced = ATitulo.Cedente;
    const TcbContaBancaria& c = ced.ContaBancaria;
    AAgenciaCodigoCedente = Num(c.CodigoAgencia, 4) + "/" + Num(ced.CodigoCedente, 11) + "-" + ced.DigitoCodigoCedente;
    ANossoNumero = Num(ATitulo.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}
