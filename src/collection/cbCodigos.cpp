/*
 * Implements the text and check-digit helpers shared by the slip code. FormatarCampo decodes
 * UTF-8, trims, upper-cases and folds accents through the private helpers before padding. Every
 * Modulo routine reads digits through ValorDigito, so a non-digit throws EConversao.
 * FormatarMascara inserts mask literals into a text, and CalcularFatorVencimento turns a date into
 * the factor.
 */
#include "cbCodigos.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "cbData.h"

namespace {

// Decodes UTF-8; a byte that starts no valid sequence becomes U+FFFD, which no rule keeps.
std::u32string Decodificar(const std::string& s)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Bytes 0x80 to 0xC1 and 0xF5 upward start nothing, and a sequence cut off by the end of
        // the text also becomes U+FFFD.
        const std::size_t extra = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
        if (c < 0x80 || extra == 0 || i + extra >= s.size()) {
            out += c < 0x80 ? static_cast<char32_t>(c) : static_cast<char32_t>(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: five for two bytes, four for three, three for four.
        char32_t cp = c & (0x3F >> extra);
        bool valido = true;
        for (std::size_t k = 1; k <= extra && valido; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            valido = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!valido) {
            out += static_cast<char32_t>(0xFFFD);
            // Only the lead byte is skipped, so the bytes after it are decoded again on their own.
            ++i;
            continue;
        }
        out += cp;
        i += extra + 1;
    }
    return out;
}

char32_t Maiuscula(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 32;
    // Latin-1 small letters U+00E0 to U+00FE lie 32 above their capitals; U+00F7 is the division
    // sign and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    return c;
}

char Dobrar(char32_t c)
{
    // Printable ASCII is kept except '?', which becomes a space like every code point without a
    // case below.
    if (c == U' ' || (c >= 0x21 && c <= 0x7E && c != U'?'))
        return static_cast<char>(c);
    switch (c) {
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xC4: return 'A';
    case 0xC7: return 'C';
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB: return 'E';
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF: return 'I';
    case 0xD1: return 'N';
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD6: return 'O';
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xDC: return 'U';
    default: return ' ';
    }
}

char MaiusculaAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

int SomaPonderadaDireita(const std::string& s, int base)
{
    int soma = 0;
    int peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        soma += ValorDigito(*it) * peso;
        // Weights run 2 up to base from the rightmost digit, then restart at 2; with base 9 the
        // ninth digit gets 2.
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

} // namespace

int ValorDigito(char ADigito)
{
    if (ADigito < '0' || ADigito > '9')
        throw EConversao("'" + std::string(1, ADigito) + "' não é um valor inteiro válido");
    return ADigito - '0';
}

std::string FormatarCampo(const std::string& ATexto, int AWidth, bool AAlignLeft, char AFill)
{
    const bool preenchimentoValido
        = (AFill >= '0' && AFill <= '9') || (AFill >= 'A' && AFill <= 'Z') || (AFill >= 'a' && AFill <= 'z');
    // " ação ", width 6, left aligned, fill 'x' gives "ACAOXX": the text folds to "ACAO" and the
    // closing pass upper-cases the fill.
    const char fill = preenchimentoValido ? AFill : ' ';

    std::u32string t = Decodificar(ATexto);
    std::size_t ini = 0, fim = t.size();
    while (ini < fim && t[ini] <= U' ')
        ++ini;
    while (fim > ini && t[fim - 1] <= U' ')
        --fim;

    std::string texto;
    texto.reserve(fim - ini);
    for (std::size_t i = ini; i < fim; ++i)
        texto += Dobrar(Maiuscula(t[i]));

    // A width of zero or less gives an empty result; a longer text keeps its first characters when
    // left aligned, its last when right aligned.
    const std::size_t largura = AWidth > 0 ? static_cast<std::size_t>(AWidth) : 0;
    const std::size_t n = texto.size();
    const std::size_t p = n > largura ? 0 : largura - n;
    std::string out = AAlignLeft ? texto.substr(0, largura) + std::string(p, fill)
                                 : std::string(p, fill) + (n > largura ? texto.substr(n - largura) : texto);
    for (char& c : out)
        c = MaiusculaAscii(c);
    return out;
}

std::string Modulo10(const std::string& ATexto)
{
    std::string produtos;
    int peso = 2;
    for (auto it = ATexto.rbegin(); it != ATexto.rend(); ++it) {
        // Products are joined as text and their digits summed, so 16 counts as 1 + 6. "18" gives
        // "116", sum 8, digit 2; an empty text gives "0".
        produtos = std::to_string(ValorDigito(*it) * peso) + produtos;
        peso = peso == 2 ? 1 : 2;
    }
    int soma = 0;
    for (char c : produtos)
        soma += c - '0';
    const int digito = 10 - soma % 10;
    return std::to_string(digito == 10 ? 0 : digito);
}

std::string Modulo11(const std::string& ATexto, int ABase, bool AResto)
{
    const int r = SomaPonderadaDireita(ATexto, ABase) % 11;
    if (AResto)
        return std::to_string(r);
    const int digito = 11 - r;
    return std::to_string(digito > 9 ? 0 : digito);
}

std::string Modulo11Base9(const std::string& ATexto)
{
    return Modulo11(ATexto, 9, false);
}

std::string Modulo11Variante(const std::string& ATexto, int ABase, bool AResto)
{
    const int r = SomaPonderadaDireita(ATexto, ABase) % 11;
    if (AResto)
        return std::to_string(r);
    // Differs from Modulo11 only at remainder 0, which gives "1" here.
    return std::to_string(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

std::string Modulo10Pesos1973(const std::string& ATexto)
{
    // Weights are read from the left, the first digit weighing 0; "12" gives 0 + 2 = "2".
    static constexpr std::string_view pesos = "019731973197319731973";
    if (ATexto.size() > pesos.size())
        throw EConversao("Texto com mais de 21 dígitos: " + ATexto);
    int soma = 0;
    for (std::size_t i = 0; i < ATexto.size(); ++i)
        soma += ValorDigito(ATexto[i]) * (pesos[i] - '0');
    return std::to_string(soma % 10);
}

std::string FormatarMascara(const std::string& AMascara, const std::string& ATexto)
{
    // Elements of the mask before its first ';': positions (true) and literals.
    struct Elemento {
        bool posicao;
        char literal;
    };
    std::vector<Elemento> elementos;
    bool inverso = false;
    // '!' anywhere fills from the right, a backslash makes the next character literal, '0' and '#'
    // are positions, any other character a literal.
    for (std::size_t i = 0; i < AMascara.size() && AMascara[i] != ';'; ++i) {
        const char c = AMascara[i];
        if (c == '!') {
            inverso = true;
        } else if (c == '\\') {
            if (++i < AMascara.size())
                elementos.push_back({ false, AMascara[i] });
        } else if (c == '0' || c == '#') {
            elementos.push_back({ true, 0 });
        } else {
            elementos.push_back({ false, c });
        }
    }

    std::string t = ATexto;
    // Mask "00.000" on "12345" gives "12.345"; positions past the text become spaces, and text
    // beyond the mask stays at the end.
    if (!inverso) {
        std::size_t cursor = 0;
        for (const Elemento& e : elementos) {
            if (!e.posicao)
                t.insert(cursor, 1, e.literal);
            else if (cursor >= t.size())
                t += ' ';
            ++cursor;
        }
        return t;
    }
    // Cursor counts characters from the front; 0 means before the first one.
    std::size_t cursor = t.size();
    for (auto it = elementos.rbegin(); it != elementos.rend(); ++it) {
        if (!it->posicao)
            t.insert(cursor, 1, it->literal);
        else if (cursor > 0)
            --cursor;
        else
            t.insert(0, 1, ' ');
    }
    return t;
}

std::string RemoverZerosEsquerda(const std::string& ATexto)
{
    // Everything before the first minus sign or non-zero digit is dropped: "000120" gives "120",
    // all zeros give "".
    const std::size_t pos = ATexto.find_first_of("-123456789");
    return pos == std::string::npos ? std::string() : ATexto.substr(pos);
}

std::string CalcularFatorVencimento(TDateTime ADataVencimento)
{
    if (ADataVencimento == 0)
        return "0"; // the standard's mark for a slip without due date
    constexpr double kBase = 35710; // 1997-10-07
    // The time of day is dropped. Serial 35711 gives "1"; day 10000 gives "1000", and day 19000
    // again "1000".
    const double dias = std::trunc(ADataVencimento - kBase);
    // Factor 0 is the mark above, so the first due date is the day after the base.
    if (dias < 1)
        throw ECobranca("Data de vencimento " + FormatarDataHora("dd/mm/yyyy", ADataVencimento)
                        + " inválida: o fator de vencimento começa em 08/10/1997");
    // From 2025-02-22 (day 10000) the factor restarts at 1000 every 9000 days, so it always has four digits.
    const auto d = static_cast<long>(dias);
    return std::to_string(d < 10000 ? d : (d - 10000) % 9000 + 1000);
}
