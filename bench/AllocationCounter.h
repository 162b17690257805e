#pragma once

// Counts every heap allocation of the benchmark program, so a benchmark can report the
// allocations of a steady frame (which must be 0). Include it in exactly one source file of
// a benchmark program: it replaces the global operator new and delete.
//
// To find where a steady frame allocates, a benchmark arms the trace around its measured
// frames (bench::TraceAllocations(true)); with ZEPH_ALLOC_TRACE set in the environment,
// each allocation made while armed prints its call stack to stderr (read the
// addresses with addr2line -f -C).
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long> allocationCount{0};

inline long Allocations() {
  return allocationCount.load(std::memory_order_relaxed);
}

inline bool tracing = false;

inline void TraceAllocations(bool on) {
  static const bool wanted = std::getenv("ZEPH_ALLOC_TRACE") != nullptr;
  if (on && wanted) {
    void* first[1];
    backtrace(first, 1);  // loads the unwinder now, outside the measured frames
  }
  tracing = on && wanted;
}

inline void PrintStack(std::size_t size) {
  // backtrace may allocate the first time it runs: the guard keeps that out of the trace.
  static thread_local bool inside = false;
  if (inside) return;
  inside = true;
  void* frames[32];
  const int depth = backtrace(frames, 32);
  char line[64];
  const int n = __builtin_snprintf(line, sizeof line, "-- allocation of %zu bytes\n", size);
  if (n > 0) (void)!write(2, line, static_cast<std::size_t>(n));
  backtrace_symbols_fd(frames, depth, 2);
  inside = false;
}

inline void* CountedAlloc(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (tracing) PrintStack(size);
  return std::malloc(size ? size : 1);
}

}  // namespace bench

// Out of line, so the optimiser does not pair malloc with a delete it can see inlined. All
// forms share malloc/free so every pair matches.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* p = bench::CountedAlloc(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  if (void* p = bench::CountedAlloc(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return bench::CountedAlloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return bench::CountedAlloc(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
