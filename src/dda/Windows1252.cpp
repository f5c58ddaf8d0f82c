/*
 * Converts Windows-1252 bytes to UTF-8. Input that is plain ASCII with no NUL is returned as it
 * is. Any other input goes through one iconv converter per thread, fed one run at a time between
 * NUL bytes. Each NUL, and each byte iconv rejects, becomes the substitute, and conversion goes on
 * with the byte after it.
 */
#include "Windows1252.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace kavri {
namespace {

constexpr std::string_view kSubstituto = "\xEF\xBF\xBD";

// Owns one iconv descriptor for its whole life. Copying is deleted so that iconv_close runs
// exactly once.
class Conversor {
public:
    Conversor() : cd_(iconv_open("UTF-8", "WINDOWS-1252")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: WINDOWS-1252 indisponível");
    }
    ~Conversor() { iconv_close(cd_); }
    Conversor(const Conversor&) = delete;
    Conversor& operator=(const Conversor&) = delete;

    std::string Converte(std::string_view bytes) {
        std::string saida;
        // The output is reserved with about a quarter extra, so 400 bytes reserve 500; accented
        // bytes grow to two UTF-8 bytes.
        saida.reserve(bytes.size() + bytes.size() / 4);
        // Resets the converter's shift state so nothing left from an earlier call carries over.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[512];
        char* in = const_cast<char*>(bytes.data());
        size_t restante = bytes.size();
        while (restante > 0) {
            if (*in == '\0') {
                saida += kSubstituto;
                ++in;
                --restante;
                continue;
            }
            // One run up to the next NUL, so the converter never sees one.
            size_t trecho = 0;
            while (trecho < restante && in[trecho] != '\0') ++trecho;
            size_t resto = trecho;
            while (resto > 0) {
                char* out = buffer;
                size_t livre = sizeof buffer;
                // iconv moves in forward and lowers resto by what it used, and it moves out
                // forward by what it wrote. That is why the output is appended before the error is
                // checked.
                const size_t r = iconv(cd_, &in, &resto, &out, &livre);
                saida.append(buffer, static_cast<size_t>(out - buffer));
                if (r == static_cast<size_t>(-1)) {
                    // The 512-byte buffer filled up; the part written is already appended, so the
                    // loop just calls again.
                    if (errno == E2BIG) continue;
                    saida += kSubstituto;  // an undefined byte of the code page
                    ++in;
                    --resto;
                    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                }
            }
            // in has already moved past the whole run; restante only catches up here.
            restante -= trecho;
        }
        return saida;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string Windows1252ParaUtf8(std::string_view bytes) {
    // Bank files are mostly ASCII, which reads the same in both: no converter needed.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > '\0' && static_cast<unsigned char>(c) < 0x80; }))
        return std::string(bytes);
    // Created on a thread's first non-ASCII call and closed when that thread ends, so no
    // descriptor is ever used by two threads.
    thread_local Conversor conversor;
    return conversor.Converte(bytes);
}

}  // namespace kavri
