#include "tests/support/AllocationCounter.h"

#include <cstddef>

namespace
{
thread_local int allocations = 0;
}

// NOLINTBEGIN: the names and signatures are the C library's and the sanitizers'.
#pragma GCC visibility push(default)
extern "C"
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer has taken over the heap, and calls this for every allocation.
    void __sanitizer_malloc_hook (const volatile void*, std::size_t)
    {
        ++allocations;
    }
#else
    // A program's own definitions come before the C library's, for every library it loads.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        ++allocations;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        ++allocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, std::size_t size) noexcept
    {
        ++allocations;
        return __libc_realloc (memory, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        ++allocations;
        return __libc_memalign (alignment, size);
    }
#endif
}
#pragma GCC visibility pop
// NOLINTEND

int velturamic::test::countAllocations (const std::function<void()>& function)
{
    const auto before = allocations;
    function();
    return allocations - before;
}
