#include "FalhaAlocacao.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// 0: every allocation is served.
std::atomic<std::size_t> tamanhoQueFalha{0};

} // namespace

// Every allocation of the suite: libstdc++'s array and nothrow forms call this one.
void* operator new(std::size_t ATamanho)
{
    const std::size_t a = tamanhoQueFalha.load(std::memory_order_relaxed);
    if (a != 0 && ATamanho >= a)
        throw std::bad_alloc();
    if (void* p = std::malloc(ATamanho == 0 ? 1 : ATamanho))
        return p;
    throw std::bad_alloc();
}

namespace cbteste {

FalhaAlocacao::FalhaAlocacao(std::size_t AAPartirDe) { tamanhoQueFalha = AAPartirDe; }

FalhaAlocacao::~FalhaAlocacao() { tamanhoQueFalha = 0; }

} // namespace cbteste
