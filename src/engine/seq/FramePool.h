#pragma once

#include <cstddef>

namespace engine {

// The allocator of sequence frames. A grid step or a fade starts a fresh coroutine many
// times a second; reusing freed frames of the same size class keeps a steady frame free of
// heap allocation. Frames are only ever made and freed on the frame-loop thread, and the
// lists are per thread. Under AddressSanitizer the pool steps aside so freed frames stay
// poisoned and misuse is still caught.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
  // False in sanitizer builds, where every frame comes from the heap.
  static bool Pooling();

  // Frames of this size or smaller are pooled; larger ones go straight to the heap.
  static constexpr std::size_t kLargestPooled = 4096;
  static constexpr std::size_t kClassSize = 64;
};

}  // namespace engine
