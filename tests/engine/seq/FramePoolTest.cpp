#include "engine/seq/FramePool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/seq/Co.h"
#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "testkit/Harness.h"

using engine::FramePool;

TEST(FramePool, FramesOfEverySizeAreUsable) {
  std::vector<std::pair<void*, size_t>> frames;
  for (size_t size : {1u, 63u, 64u, 65u, 500u, 4096u, 4097u, 20000u}) {
    void* p = FramePool::Allocate(size);
    std::memset(p, 0xab, size);  // the whole size is ours
    frames.emplace_back(p, size);
  }
  for (auto [p, size] : frames) FramePool::Free(p, size);
}

// Sizes share a class when they round up to the same multiple of 64 bytes. A freed frame is
// the next one its class hands out, and never one of another class; frames too large to
// pool always come from the heap.
TEST(FramePool, AFreedFrameIsHandedOutAgainForItsClassOnly) {
  enum class Then { SameFrame, OtherFrame, FromHeap };
  struct Case {
    size_t freed, asked;
    Then then;
  };
  const Case cases[] = {
      {200, 193, Then::SameFrame},   {200, 256, Then::SameFrame},  {200, 180, Then::OtherFrame},
      {200, 257, Then::OtherFrame},  {1, 64, Then::SameFrame},     {64, 65, Then::OtherFrame},
      {4096, 4033, Then::SameFrame}, {4096, 4097, Then::FromHeap}, {20000, 20000, Then::FromHeap},
  };
  for (const Case& c : cases) {
    void* a = FramePool::Allocate(c.freed);
    FramePool::Free(a, c.freed);
    const size_t before = FramePool::HeapTakes();
    void* b = FramePool::Allocate(c.asked);
    const size_t taken = FramePool::HeapTakes() - before;
    switch (c.then) {
      case Then::SameFrame:
        EXPECT_EQ(a, b) << c.freed << " then " << c.asked;
        EXPECT_EQ(taken, 0u) << c.freed << " then " << c.asked;
        break;
      case Then::OtherFrame:
        EXPECT_NE(a, b) << c.freed << " then " << c.asked;
        break;
      case Then::FromHeap:
        EXPECT_EQ(taken, 1u) << c.freed << " then " << c.asked;
        break;
    }
    std::memset(b, 0xcd, c.asked);  // a handed-out frame is wholly usable again
    FramePool::Free(b, c.asked);
  }
}

TEST(FramePool, FreedFramesComeBackLastInFirstOut) {
  void* a = FramePool::Allocate(100);
  void* b = FramePool::Allocate(100);
  FramePool::Free(a, 100);
  FramePool::Free(b, 100);
  void* first = FramePool::Allocate(100);
  void* second = FramePool::Allocate(100);
  EXPECT_EQ(first, b);
  EXPECT_EQ(second, a);
  FramePool::Free(first, 100);
  FramePool::Free(second, 100);
}

namespace {
engine::Co StepCo(int* done) {
  co_await engine::WaitFrame();
  ++*done;
}
}  // namespace

// Once the first sequences have filled the pool, a steady stream of them takes nothing more
// from the heap.
TEST(FramePool, SteadySequencesStopTakingFromTheHeap) {
  testkit::Harness h;
  int done = 0;
  for (int i = 0; i < 3; ++i) {
    h.engine().scheduler().Start(StepCo(&done));
    h.Step();
  }
  const size_t warm = FramePool::HeapTakes();
  for (int i = 0; i < 100; ++i) {
    h.engine().scheduler().Start(StepCo(&done));
    h.Step();
  }
  h.Step();
  EXPECT_EQ(done, 103);
  EXPECT_EQ(FramePool::HeapTakes(), warm);
}

// A number of frames out at once that keeps rising reaches the heap a handful of times (each
// time the class takes as many as it has out), not once for every new peak.
TEST(FramePool, ARisingPeakReachesTheHeapAFewTimes) {
  constexpr size_t kSize = 1500;  // a class no other test uses
  std::vector<void*> out;
  int heapVisits = 0;
  for (int i = 0; i < 100; ++i) {
    const size_t before = FramePool::HeapTakes();
    out.push_back(FramePool::Allocate(kSize));
    heapVisits += FramePool::HeapTakes() != before;
  }
  for (void* f : out) FramePool::Free(f, kSize);
  EXPECT_LE(heapVisits, 8);  // 1, 1, 2, 4, ... 64
  out.clear();
  const size_t warm = FramePool::HeapTakes();
  for (int i = 0; i < 100; ++i) out.push_back(FramePool::Allocate(kSize));
  EXPECT_EQ(FramePool::HeapTakes(), warm);
  for (void* f : out) FramePool::Free(f, kSize);
}
