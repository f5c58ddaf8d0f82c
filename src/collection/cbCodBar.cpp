/*
 * Builds the 44-digit slip bar code from a title and turns it into the typed line and an
 * Interleaved 2 of 5 picture. CodigoBarra joins bank, a fixed "9", due-date factor, ten-digit
 * value and the bank rule's 25-digit free field, then inserts its check digit; LinhaDigitavel and
 * GerarBarrasI25 only read Codigo, and Imagem draws what GerarBarrasI25 returns.
 */
#include "cbBitmap.h"
#include "cbCobranca.h"
#include "cbCodigos.h"
#include "cbRegistro.h"

#include <algorithm>

namespace {

constexpr std::int64_t kMaiorValorCentavos = 9'999'999'999; // ten digits

bool SoDigitos(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string CampoValor(Currency valor)
{
    // If Cents() gives 12345, the field is "0000012345"; negatives and more than ten digits throw.
    const std::int64_t centavos = valor.Cents();
    if (centavos < 0 || centavos > kMaiorValorCentavos)
        throw ECobranca("O valor do documento não cabe no código de barras: deve estar entre 0,00 e 99.999.999,99");
    const std::string s = std::to_string(centavos);
    return std::string(10 - s.size(), '0') + s;
}

// Five elements per digit, "1" wide and "0" narrow.
constexpr const char* kPadroesI25[10]
    = { "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010" };

} // namespace

std::unique_ptr<TcbCobCodBar> TcbTitulo::CodigoBarra() const
{
    const std::string banco = FormatarCampo(Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0');
    // An unset due date gives factor "0", padded here to "0000".
    const std::string fator = FormatarCampo(CalcularFatorVencimento(DataVencimento), 4, false, '0');
    const std::string valor = CampoValor(ValorDocumento);

    const std::string bancoRegra = CodigoBancoRegra(*this);
    const std::string campoLivre = LocalizarRegraBanco(
        bancoRegra, "GetCampoLivreCodigoBarra", kMsgBoletosIndisponiveis, kMsgCodigoBarrasIndisponivel, bancoRegra)
                                       ->GetCampoLivreCodigoBarra(*this);
    if (campoLivre.size() != 25 || !SoDigitos(campoLivre))
        throw ECobranca(FormatarMensagem(
            "O campo livre do código de barras do banco %s deve ter 25 dígitos: \"%s\"", { bancoRegra, campoLivre }));

    // 3 + 1 + 4 + 10 + 25 = 43 digits; the check digit inserted at index 4 makes 44.
    const std::string semDigito = banco + "9" + fator + valor + campoLivre;
    std::string digito = Modulo11(semDigito, 9, false);
    // Modulo11 gives "0" when 11 minus the remainder is 10 or 11, and that case is written as "1".
    if (digito == "0")
        digito = "1";

    auto codigo = std::make_unique<TcbCobCodBar>();
    codigo->Codigo = semDigito.substr(0, 4) + digito + semDigito.substr(4);
    if (banco == "021")
        codigo->ChaveASBACE = campoLivre;
    return codigo;
}

std::string TcbCobCodBar::LinhaDigitavel() const
{
    if (Codigo.size() != 44 || !SoDigitos(Codigo))
        throw ECobranca("Código de barras inválido: deve ter 44 dígitos (\"" + Codigo + "\")");
    // Field 1 is the first four digits plus free-field digits 19 to 23; fields 2 and 3 are the
    // next two runs of ten. Each gets a Modulo10 digit and a point after its fifth digit; then
    // come the check digit and digits 5 to 18, factor and value.
    const std::string campo1 = Codigo.substr(0, 4) + Codigo.substr(19, 5);
    const std::string f1 = campo1 + Modulo10(campo1);
    const std::string campo2 = Codigo.substr(24, 10);
    const std::string f2 = campo2 + Modulo10(campo2);
    const std::string campo3 = Codigo.substr(34, 10);
    const std::string f3 = campo3 + Modulo10(campo3);
    return f1.substr(0, 5) + "." + f1.substr(5) + " " + f2.substr(0, 5) + "." + f2.substr(5) + " " + f3.substr(0, 5)
        + "." + f3.substr(5) + " " + Codigo.substr(4, 1) + " " + Codigo.substr(5, 14);
}

std::string TcbCobCodBar::GerarBarrasI25() const
{
    if (!SoDigitos(Codigo))
        return "Erro";
    // Digits are encoded in pairs, the first setting the five bars and the second the five spaces
    // between them, hence the leading zero for an odd count; 44 digits give 4 + 22 * 10 + 3 = 227
    // elements.
    const std::string digitos = Codigo.size() % 2 != 0 ? "0" + Codigo : Codigo;
    std::string padrao = "0000";
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        const char* barras = kPadroesI25[digitos[i] - '0'];
        const char* espacos = kPadroesI25[digitos[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            padrao += barras[k];
            padrao += espacos[k];
        }
    }
    return padrao + "100";
}

std::unique_ptr<TcbBitmap> TcbCobCodBar::Imagem() const
{
    constexpr int kAltura = 50;
    const std::string padrao = GerarBarrasI25();
    if (padrao == "Erro") {
        // A zero-width picture with the text "Erro" stands for a code with a non-digit.
        auto imagem = std::make_unique<TcbBitmap>(0, kAltura);
        imagem->Texto = "Erro";
        return imagem;
    }
    int largura = 0;
    for (char c : padrao)
        largura += c == '1' ? 3 : 1;
    auto imagem = std::make_unique<TcbBitmap>(largura, kAltura);
    int x = 0;
    for (std::size_t i = 0; i < padrao.size(); ++i) {
        const int linhas = padrao[i] == '1' ? 3 : 1;
        // Elements alternate bar and space starting with a bar, so even indices are black; wide
        // ones take three pixels.
        const bool preto = i % 2 == 0;
        for (int k = 0; k < linhas; ++k, ++x)
            for (int y = 0; y < kAltura; ++y)
                imagem->DefinirPreto(x, y, preto);
    }
    return imagem;
}
