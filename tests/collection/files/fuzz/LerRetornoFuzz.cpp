// Any bytes as a return file: reading must end in the component's own
// errors or in titles, never in a crash or a stray exception.

#include "cbCobranca.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& Arquivo()
{
    static const std::string nome = [] {
        char modelo[] = "/tmp/cbretorno_fuzz_XXXXXX";
        const int fd = ::mkstemp(modelo);
        if (fd < 0)
            std::abort();
        ::close(fd);
        return std::string(modelo);
    }();
    return nome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho)
{
    std::FILE* f = std::fopen(Arquivo().c_str(), "wb");
    if (f == nullptr)
        std::abort();
    std::fwrite(AData, 1, ATamanho, f);
    std::fclose(f);

    TcbCobranca cobranca;
    cobranca.NomeArquivo = Arquivo();
    try {
        if (cobranca.LerRetorno())
            cobranca.Relatorio();
    } catch (const ECobranca&) {
    }
    return 0;
}
