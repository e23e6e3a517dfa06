#pragma once
// A vector allocator whose memory comes zeroed from calloc and whose elements
// are not written again when the vector is sized. For a large texture the C
// library hands over fresh pages that are zero already, so a texture of tens
// of megabytes costs nothing until its rows are written, instead of a pass
// that clears every byte (and takes every page) only to overwrite it.
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
struct ZeroedAllocator {
    static_assert(std::is_trivial_v<T>, "zeroed memory is a valid value only for trivial types");
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // Sizing the vector leaves calloc's zeros as they are.
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const ZeroedAllocator<U>&) const { return true; }
};

}  // namespace engine
