#pragma once

// Counts the allocations of a benchmark program. It replaces the program's allocation functions, so one source file
// of each program includes it.

#include <cstdlib>
#include <new>

namespace bench {

inline std::size_t allocations = 0;

} // namespace bench

// The sanitizers bring allocation functions of their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++bench::allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
