/*
 * Replaces global operator new and delete for the whole program, adding to a process-wide atomic
 * tally and a per-thread one before handing the request to malloc. The array form of new forwards
 * to the plain one, so it is counted once.
 */
#include "AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocs{0};
thread_local long t_allocs = 0;
}  // namespace

namespace Bench {
long AllocationCount() {
    return g_allocs.load(std::memory_order_relaxed);
}
long ThreadAllocationCount() {
    return t_allocs;
}
}  // namespace Bench

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    ++t_allocs;
    // malloc may answer a zero-byte request with null, which would be taken for failure here.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
