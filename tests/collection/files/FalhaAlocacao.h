#pragma once
// A machine short of memory, for as long as the object lives: an allocation
// of at least the given size fails with std::bad_alloc.

#include <cstddef>

namespace cbteste {

class FalhaAlocacao {
public:
    explicit FalhaAlocacao(std::size_t AAPartirDe);
    ~FalhaAlocacao();
    FalhaAlocacao(const FalhaAlocacao&) = delete;
    FalhaAlocacao& operator=(const FalhaAlocacao&) = delete;
};

} // namespace cbteste
