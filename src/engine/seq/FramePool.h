#pragma once

#include <cstddef>

namespace engine {

// The allocator of sequence frames. A grid step or a fade starts a fresh coroutine many
// times a second; reusing freed frames of the same size class keeps a steady frame free of
// heap allocation. Frames are only ever made and freed on the frame-loop thread, and the
// lists are per thread. Every build pools alike; under AddressSanitizer a frame waiting in
// the pool is poisoned, so touching a freed frame is still reported, and so is freeing one
// twice.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;

  // How many frames this thread has taken from the heap so far (pooled or not): a steady
  // stream of sequences stops adding to it once the pool holds what it needs.
  static std::size_t HeapTakes();

  // Frames of this size or smaller are pooled; larger ones go straight to the heap.
  static constexpr std::size_t kLargestPooled = 4096;
  static constexpr std::size_t kClassSize = 64;
  // Frames an empty class takes from the heap at once: more of the small ones, which the
  // many short sequences use.
  static constexpr std::size_t kSmallRefill = 8;
  static constexpr std::size_t kLargeRefill = 2;
  static constexpr std::size_t kSmallFrame = 1024;
};

}  // namespace engine
