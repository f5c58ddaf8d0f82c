/*
 * Converts between the single-byte Windows-1252 text of bank files and UTF-8. Reading maps each
 * byte to a code point, taking bytes 0x80-0x9F from a 32-entry table indexed by byte minus 0x80,
 * and encodes it as UTF-8. Writing copies ASCII runs and decodes each other UTF-8 sequence back to
 * one byte, searching the same table in reverse.
 */
#include "cbCodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace cbArquivo {
namespace {

// Code points of bytes 0x80-0x9F; the five bytes Windows-1252 leaves
// undefined map to the C1 control of the same number, as Windows does.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AcrescentarUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Example: code point 0xE9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ByteDe(char32_t cp)
{
    // Bytes below 0x80 and 0xA0-0xFF share their number with the code point. Any other code point
    // is looked up in the table, where index k gives byte 0x80 + k. A code point not found, U+FFFD
    // included, becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    const auto it = std::find(kFaixa80.begin(), kFaixa80.end(), cp);
    return it == kFaixa80.end() ? '?' : static_cast<char>(0x80 + (it - kFaixa80.begin()));
}

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed input gives U+FFFD.
char32_t ProximoCodigo(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    char32_t cp = 0;
    // The lead byte's high bits give the count of continuation bytes, and each of those adds six
    // bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        // A sequence cut short by the end of the text or by a non-continuation byte stops there,
        // with i left on that byte, so it is read again as the start of the next sequence.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

} // namespace

std::string Cp1252ParaUtf8(std::string_view bytes)
{
    if (SoAscii(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        AcrescentarUtf8(out, b >= 0x80 && b < 0xA0 ? kFaixa80[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string Utf8ParaCp1252(std::string_view texto)
{
    std::string out;
    out.reserve(texto.size());
    AcrescentarCp1252(out, texto);
    return out;
}

void AcrescentarCp1252(std::string& out, std::string_view texto)
{
    // ASCII goes in runs; only the other characters are decoded one by one.
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t fim = i;
        while (fim < texto.size() && static_cast<unsigned char>(texto[fim]) < 0x80)
            ++fim;
        out.append(texto.substr(i, fim - i));
        i = fim;
        if (i < texto.size())
            out += ByteDe(ProximoCodigo(texto, i));
    }
}

bool SoAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace cbArquivo
