/*
 * Replaces the C allocation entry points with wrappers that forward to glibc's own __libc_
 * functions and keep a running count of bytes held, plus the highest count seen. Each block is
 * counted by malloc_usable_size, so free and realloc subtract exactly what was added for that
 * block. The aligned variants all route through memalign, so each block is counted once. Relaxed
 * atomics keep the totals exact, but they order no other memory.
 */
#include "MemoriaHeap.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<std::size_t> emUso{0};
std::atomic<std::size_t> pico{0};

void Soma(std::size_t n) {
    // fetch_add returns the old total, so adding n gives the total after this call: 100 held plus
    // n 32 gives 132.
    const std::size_t agora = emUso.fetch_add(n, std::memory_order_relaxed) + n;
    std::size_t maior = pico.load(std::memory_order_relaxed);
    // On failure the exchange reloads maior, so the loop ends once the stored peak is at least
    // agora or the store succeeds.
    while (agora > maior && !pico.compare_exchange_weak(maior, agora, std::memory_order_relaxed)) {
    }
}

void Subtrai(std::size_t n) { emUso.fetch_sub(n, std::memory_order_relaxed); }

void* Conta(void* p) {
    if (p) Soma(malloc_usable_size(p));
    return p;
}

}  // namespace

extern "C" {

void* malloc(std::size_t n) { return Conta(__libc_malloc(n)); }

void* calloc(std::size_t n, std::size_t tamanho) { return Conta(__libc_calloc(n, tamanho)); }

void free(void* p) {
    if (!p) return;
    // Read before __libc_free, which gives the block back.
    Subtrai(malloc_usable_size(p));
    __libc_free(p);
}

void* realloc(void* p, std::size_t n) {
    // Taken before the call, since p may be moved or freed.
    const std::size_t antes = p ? malloc_usable_size(p) : 0;
    void* q = __libc_realloc(p, n);
    // realloc(p, 0) frees p and gives NULL; any other failure leaves p as it was.
    if (q || n == 0) Subtrai(antes);
    return Conta(q);
}

void* memalign(std::size_t alinhamento, std::size_t n) { return Conta(__libc_memalign(alinhamento, n)); }

void* aligned_alloc(std::size_t alinhamento, std::size_t n) { return memalign(alinhamento, n); }

int posix_memalign(void** p, std::size_t alinhamento, std::size_t n) {
    void* q = memalign(alinhamento, n);
    // With n 0, a null result is reported as success and *p is set to null.
    if (!q && n != 0) return ENOMEM;
    *p = q;
    return 0;
}

void* valloc(std::size_t n) { return memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), n); }

}  // extern "C"

namespace kavri::bench {

std::size_t BytesEmUso() { return emUso.load(std::memory_order_relaxed); }

std::size_t PicoBytes() { return pico.load(std::memory_order_relaxed); }

// Later peaks start from the bytes held now, not from zero.
void ReiniciaPico() { pico.store(emUso.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace kavri::bench
