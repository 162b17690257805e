#include "engine/seq/FramePool.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZEPH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPH_ASAN 1
#endif
#endif

#if defined(ZEPH_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

struct FreeFrame {
  FreeFrame* next;
};

constexpr std::size_t kClasses = FramePool::kLargestPooled / FramePool::kClassSize;

std::size_t ClassOf(std::size_t size) {
  return (size + FramePool::kClassSize - 1) / FramePool::kClassSize - 1;
}

// A frame in the pool is off limits: any touch of it before it is handed out again is a
// use after free.
void Poison(void* frame, std::size_t bytes) {
#if defined(ZEPH_ASAN)
  ASAN_POISON_MEMORY_REGION(frame, bytes);
#else
  (void)frame;
  (void)bytes;
#endif
}

void Unpoison(void* frame, std::size_t bytes) {
#if defined(ZEPH_ASAN)
  ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
#else
  (void)frame;
  (void)bytes;
#endif
}

// Freeing a frame that already waits in the pool would link it twice and hand it out to
// two sequences; the sanitizer build sees it by the poison.
void CheckNotPooled(void* frame) {
#if defined(ZEPH_ASAN)
  if (__asan_address_is_poisoned(frame)) {
    std::fprintf(stderr, "FramePool: frame %p freed twice\n", frame);
    std::abort();
  }
#else
  (void)frame;
#endif
}

// Set once this thread's lists are gone: frames freed later in the thread's exit (by objects
// destroyed after thread-locals) go straight back to the heap.
thread_local bool listsGone = false;

// One free list per size class, for this thread only; what is left goes back to the heap
// when the thread ends.
struct FreeLists {
  std::array<FreeFrame*, kClasses> heads{};
  std::array<std::size_t, kClasses> out{};  // frames of the class handed out, not yet back
  std::size_t heapTakes = 0;

  FreeLists() = default;
  FreeLists(const FreeLists&) = delete;
  FreeLists& operator=(const FreeLists&) = delete;
  ~FreeLists() {
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeFrame* frame = heads[c]) {
        Unpoison(frame, (c + 1) * FramePool::kClassSize);
        heads[c] = frame->next;
        ::operator delete(frame);
      }
    }
    listsGone = true;
  }
};

FreeLists& Lists() {
  thread_local FreeLists lists;
  return lists;
}

// An empty class takes a few frames at once, and as many as it has out (up to kMaxRefill):
// a moment with one more sequence of that size than ever before then finds its frame
// waiting, and a rising peak reaches the heap a few times, not at every new high.
constexpr std::size_t kMaxRefill = 64;

void Refill(FreeLists& lists, std::size_t c) {
  const std::size_t bytes = (c + 1) * FramePool::kClassSize;
  const std::size_t least =
      bytes <= FramePool::kSmallFrame ? FramePool::kSmallRefill : FramePool::kLargeRefill;
  const std::size_t count = std::max(least, std::min(lists.out[c], kMaxRefill));
  for (std::size_t i = 0; i < count; ++i) {
    void* frame = ::operator new(bytes);
    ++lists.heapTakes;
    lists.heads[c] = new (frame) FreeFrame{lists.heads[c]};
    Poison(frame, bytes);
  }
}

}  // namespace

std::size_t FramePool::HeapTakes() {
  return Lists().heapTakes;
}

void* FramePool::Allocate(std::size_t size) {
  if (listsGone) return ::operator new(size);
  FreeLists& lists = Lists();
  if (size == 0 || size > kLargestPooled) {
    ++lists.heapTakes;
    return ::operator new(size);
  }
  std::size_t c = ClassOf(size);
  std::size_t bytes = (c + 1) * kClassSize;
  if (!lists.heads[c]) Refill(lists, c);
  FreeFrame* frame = lists.heads[c];
  Unpoison(frame, bytes);
  lists.heads[c] = frame->next;
  ++lists.out[c];
  return frame;
}

void FramePool::Free(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (listsGone || size == 0 || size > kLargestPooled) {
    ::operator delete(frame);
    return;
  }
  CheckNotPooled(frame);
  std::size_t c = ClassOf(size);
  FreeLists& lists = Lists();
  if (lists.out[c] > 0) --lists.out[c];
  lists.heads[c] = new (frame) FreeFrame{lists.heads[c]};
  Poison(frame, (c + 1) * kClassSize);
}

}  // namespace engine
