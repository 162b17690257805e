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

TEST(FramePool, FreedFramesOfTheSameClassAreReused) {
  if (!FramePool::Pooling()) GTEST_SKIP() << "sanitizer builds take every frame from the heap";
  void* a = FramePool::Allocate(200);
  FramePool::Free(a, 200);
  void* b = FramePool::Allocate(180);  // same 64-byte class as 200
  EXPECT_EQ(a, b);
  FramePool::Free(b, 180);
}

namespace {
engine::Co StepCo(int* done) {
  co_await engine::WaitFrame();
  ++*done;
}
}  // namespace

TEST(FramePool, SequencesStartAndEndThroughThePool) {
  testkit::Harness h;
  int done = 0;
  for (int i = 0; i < 100; ++i) {
    h.engine().scheduler().Start(StepCo(&done));
    h.Step();
  }
  h.Step();
  EXPECT_EQ(done, 100);
}
