#include "engine/seq/FramePool.h"

#include <array>
#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

struct FreeFrame {
  FreeFrame* next;
};

constexpr std::size_t kClasses = FramePool::kLargestPooled / FramePool::kClassSize;

std::size_t ClassOf(std::size_t size) {
  return (size + FramePool::kClassSize - 1) / FramePool::kClassSize - 1;
}

// One free list per size class, for this thread only.
std::array<FreeFrame*, kClasses>& FreeLists() {
  thread_local std::array<FreeFrame*, kClasses> lists{};
  return lists;
}

}  // namespace

bool FramePool::Pooling() {
  return kPooling;
}

void* FramePool::Allocate(std::size_t size) {
  if (!kPooling || size == 0 || size > kLargestPooled) return ::operator new(size);
  std::size_t c = ClassOf(size);
  FreeFrame*& head = FreeLists()[c];
  if (head) {
    FreeFrame* frame = head;
    head = frame->next;
    return frame;
  }
  return ::operator new((c + 1) * kClassSize);
}

void FramePool::Free(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (!kPooling || size == 0 || size > kLargestPooled) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = FreeLists()[ClassOf(size)];
  head = new (frame) FreeFrame{head};
}

}  // namespace engine
