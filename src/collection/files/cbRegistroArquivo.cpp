/*
 * Lays out fixed-width fields and assembles remittance records from them. AcrescentarCampo trims,
 * cuts, pads and upper-cases one value, and hands non-ASCII text to FormatarCampo. TcbRegistro
 * appends each field through it; every call must start right after the previous field and stay
 * within the record, and Fim releases the line once it fills the whole width. Layout slips throw
 * logic_error, while data that does not fit throws ECobranca with the title's nosso número and seu
 * número.
 */
#include "cbRegistroArquivo.h"

#include "cbCobranca.h"
#include "cbCodigos.h"
#include "cbCodePage.h"
#include "cbData.h"

#include <stdexcept>
#include <vector>

namespace cbArquivo {
namespace {

char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The character FormatarCampo keeps for an ASCII one: the space and the
// printable characters but "?", upper-cased; anything else is a space.
char Dobrar(char c)
{
    return c > ' ' && c < 0x7F && c != '?' ? Maiuscula(c) : ' ';
}

} // namespace

void AcrescentarCampo(std::string& ALinha, std::string_view AValor, std::size_t ALargura, bool AEsquerda,
                      char APreenchimento)
{
    if (!SoAscii(AValor)) {
        ALinha += FormatarCampo(std::string(AValor), static_cast<int>(ALargura), AEsquerda, APreenchimento);
        return;
    }
    // Only a letter or digit is used as fill, upper-cased; any other fill, ' ' included, pads with
    // spaces.
    const bool preenchimentoValido = (APreenchimento >= '0' && APreenchimento <= '9')
        || (APreenchimento >= 'A' && APreenchimento <= 'Z') || (APreenchimento >= 'a' && APreenchimento <= 'z');
    const char fill = preenchimentoValido ? Maiuscula(APreenchimento) : ' ';
    // Bytes up to the space are trimmed from both ends before measuring, so the padding counts
    // only the characters kept.
    while (!AValor.empty() && static_cast<unsigned char>(AValor.front()) <= ' ')
        AValor.remove_prefix(1);
    while (!AValor.empty() && static_cast<unsigned char>(AValor.back()) <= ' ')
        AValor.remove_suffix(1);
    const std::size_t n = AValor.size();
    const std::size_t p = n > ALargura ? 0 : ALargura - n;
    // An over-long value is cut on the side away from its alignment: "12345" in 3 positions
    // becomes "345" right-aligned and "123" left-aligned.
    if (n > ALargura)
        AValor = AEsquerda ? AValor.substr(0, ALargura) : AValor.substr(n - ALargura);
    if (!AEsquerda)
        ALinha.append(p, fill);
    // Appended whole, then folded in place: a character at a time costs a capacity check each.
    const std::size_t inicio = ALinha.size();
    ALinha.append(AValor);
    for (auto c = ALinha.begin() + static_cast<std::ptrdiff_t>(inicio); c != ALinha.end(); ++c)
        *c = Dobrar(*c);
    if (AEsquerda)
        ALinha.append(p, fill);
}


TcbRegistro::TcbRegistro(std::size_t ATamanho, const TcbTitulo* ATitulo) : FTamanho(ATamanho), FTitulo(ATitulo)
{
    FLinha.reserve(ATamanho);
}

TcbRegistro& TcbRegistro::Campo(std::size_t APos, std::size_t ALargura, std::string_view AValor, bool AEsquerda,
                                char APreenchimento)
{
    // APos counts from 1 and must be the next free position, so after a 3-wide field at 1 the next
    // one starts at 4. A gap, an overlap or a field past ATamanho is a layout error, not bad data.
    if (APos != FLinha.size() + 1 || FLinha.size() + ALargura > FTamanho)
        throw std::logic_error("Campo fora de posição no registro: posição " + std::to_string(APos));
    AcrescentarCampo(FLinha, AValor, ALargura, AEsquerda, APreenchimento);
    return *this;
}

TcbRegistro& TcbRegistro::Num(std::size_t APos, std::size_t ALargura, std::string_view AValor, const char* ACampo)
{
    // Checked before Campo, whose right-aligned cut would otherwise keep only the last ALargura
    // characters and change the number without notice.
    if (!cbRegra::CabeEm(AValor, ALargura))
        RecusarLongo(APos, ALargura, AValor, ACampo);
    return Campo(APos, ALargura, AValor, false, '0');
}

TcbRegistro& TcbRegistro::Alfa(std::size_t APos, std::size_t ALargura, std::string_view AValor)
{
    return Campo(APos, ALargura, AValor, true, ' ');
}

TcbRegistro& TcbRegistro::AlfaChecado(std::size_t APos, std::size_t ALargura, std::string_view AValor,
                                      const char* ACampo)
{
    if (!cbRegra::CabeAEsquerda(AValor, ALargura))
        RecusarLongo(APos, ALargura, AValor, ACampo);
    return Alfa(APos, ALargura, AValor);
}

TcbRegistro& TcbRegistro::AlfaZeros(std::size_t APos, std::size_t ALargura, std::string_view AValor)
{
    return Campo(APos, ALargura, AValor, true, '0');
}

TcbRegistro& TcbRegistro::AlfaDireita(std::size_t APos, std::size_t ALargura, std::string_view AValor)
{
    return Campo(APos, ALargura, AValor, false, ' ');
}

TcbRegistro& TcbRegistro::Brancos(std::size_t APos, std::size_t ALargura)
{
    return Alfa(APos, ALargura, {});
}

TcbRegistro& TcbRegistro::Zeros(std::size_t APos, std::size_t ALargura)
{
    return Num(APos, ALargura, {});
}

TcbRegistro& TcbRegistro::Valor(std::size_t APos, std::size_t ALargura, Currency AValor)
{
    const std::int64_t centavos = AValor.Cents();
    // Example: 12.34 gives 1234 cents, laid out in a 13-wide field as "0000000001234".
    const std::string digitos = std::to_string(centavos);
    if (centavos < 0 || digitos.size() > ALargura)
        Recusar(kMsgValorInvalido, {});
    return Num(APos, ALargura, digitos);
}

TcbRegistro& TcbRegistro::Contagem(std::size_t APos, std::size_t ALargura, long ADias, std::string_view AMensagem)
{
    const std::string digitos = std::to_string(ADias);
    // A negative count would carry a minus sign into a numeric field, so it is refused along with
    // any count wider than the field.
    if (ADias < 0 || digitos.size() > ALargura)
        Recusar(AMensagem, {digitos});
    return Num(APos, ALargura, digitos);
}

TcbRegistro& TcbRegistro::Data(std::size_t APos, std::string_view AFormato, TDateTime AData)
{
    // DecodeDate's year, month and day outputs go to c, b and a, so texto fills in the format's
    // order; for hhnnss they hold hours, minutes and seconds.
    int a = 0, b = 0, c = 0;
    if (AFormato == "hhnnss")
        DecodeTime(AData, a, b, c);
    else
        DecodeDate(AData, c, b, a);
    char texto[8];
    const auto dois = [&texto](std::size_t i, int v) {
        // Each call writes the last two decimal digits of v: 5 March 2024 gives "050324" as
        // ddmmyy, and "05032024" as ddmmyyyy, with the century taken from 2024 / 100.
        texto[i] = static_cast<char>('0' + v / 10 % 10);
        texto[i + 1] = static_cast<char>('0' + v % 10);
    };
    dois(0, a);
    dois(2, b);
    if (AFormato == "ddmmyyyy") {
        dois(4, c / 100);
        dois(6, c);
    } else {
        dois(4, c);
    }
    return Num(APos, AFormato.size(), std::string_view(texto, AFormato.size()));
}

std::string TcbRegistro::Fim()
{
    if (FLinha.size() != FTamanho)
        throw std::logic_error("Registro incompleto: " + std::to_string(FLinha.size()) + " posições");
    return std::move(FLinha);
}

void TcbRegistro::RecusarLongo(std::size_t APos, std::size_t ALargura, std::string_view AValor,
                               const char* ACampo) const
{
    const std::string campo =
        ACampo ? std::string(ACampo) : "Campo " + std::to_string(APos) + "-" + std::to_string(APos + ALargura - 1);
    Recusar(kMsgCampoLongo, {campo, cbRegra::Aparado(std::string(AValor)), std::to_string(ALargura)});
}

void TcbRegistro::Recusar(std::string_view AMensagem, std::initializer_list<std::string_view> ADados) const
{
    std::vector<std::string_view> dados(ADados);
    // Without a title both trailing placeholders get empty text, so the message still receives
    // every argument it expects.
    dados.push_back(FTitulo ? std::string_view(FTitulo->NossoNumero) : std::string_view());
    dados.push_back(FTitulo ? std::string_view(FTitulo->SeuNumero) : std::string_view());
    throw ECobranca(FormatarMensagem(AMensagem, dados));
}

} // namespace cbArquivo
