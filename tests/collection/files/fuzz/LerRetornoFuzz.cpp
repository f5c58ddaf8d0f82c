// Any bytes as a return file: reading must end in the component's own
// errors or in titles, never in a crash or a stray exception.

#include "cbCobranca.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// One file per input in the user's temporary folder, removed once read, so a
// run leaves nothing behind whichever way the fuzzer exits between inputs.
class ArquivoDaEntrada {
public:
    ArquivoDaEntrada(const std::uint8_t* AData, std::size_t ATamanho)
    {
        const char* pasta = std::getenv("TMPDIR");
        nome_ = std::string(pasta != nullptr && *pasta != '\0' ? pasta : "/tmp") + "/cbretorno_fuzz_XXXXXX";
        const int fd = ::mkstemp(nome_.data());
        if (fd < 0)
            std::abort();
        std::FILE* f = ::fdopen(fd, "wb");
        if (f == nullptr || std::fwrite(AData, 1, ATamanho, f) != ATamanho || std::fclose(f) != 0)
            std::abort();
    }
    ~ArquivoDaEntrada() { ::unlink(nome_.c_str()); }
    ArquivoDaEntrada(const ArquivoDaEntrada&) = delete;
    ArquivoDaEntrada& operator=(const ArquivoDaEntrada&) = delete;

    const std::string& Nome() const { return nome_; }

private:
    std::string nome_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho)
{
    const ArquivoDaEntrada arquivo(AData, ATamanho);
    TcbCobranca cobranca;
    cobranca.NomeArquivo = arquivo.Nome();
    try {
        if (cobranca.LerRetorno())
            cobranca.Relatorio();
    } catch (const ECobranca&) {
    }
    return 0;
}
