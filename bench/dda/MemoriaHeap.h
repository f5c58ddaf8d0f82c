#pragma once
// The bytes the process holds from the allocator, counted by this program's
// own malloc and free (which hand the work to glibc's): every allocation of
// the program and of its libraries (libpq's buffers among them) is seen.
#include <cstddef>

namespace kavri::bench {

// Bytes held now.
std::size_t BytesEmUso();
// The most bytes held since the last ReiniciaPico.
std::size_t PicoBytes();
// Starts a new peak from the bytes held now.
void ReiniciaPico();

}  // namespace kavri::bench
