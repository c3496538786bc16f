/*
 * Replaces the global allocation operators with versions built on malloc and free that add to one
 * process-wide counter. Array new forwards to the single-object form, so a request is counted
 * once. Frees leave the counter alone, so callers compare two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
}

long long benchAllocations() { return allocations.load(std::memory_order_relaxed); }

// GCC sees malloc behind new once they inline and would warn on the matching free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // A request for zero bytes asks for one, since malloc(0) may return null and new must not.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
