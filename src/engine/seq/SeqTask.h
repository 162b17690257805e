#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/seq/Co.h"

namespace engine {

class Scheduler;
class Component;

enum class WaitKind : uint8_t { None, Frame, ScaledTime, RealTime, Condition, EndOfFrame };

// What a suspended sequence waits for. A condition points into the awaiter, which lives in
// the coroutine frame for as long as the wait lasts.
struct WaitState {
  WaitKind kind = WaitKind::None;
  int64_t sinceFrame = 0;  // frames count from the one after this
  uint64_t sincePass = 0;  // end-of-frame passes count from the one after this
  double elapsed = 0;
  double seconds = 0;
  bool (*test)(const void*) = nullptr;  // true: the wait is over
  const void* context = nullptr;
};

// One running top-level sequence and the chain of children it awaits. Kept in the
// scheduler's pool and reused, so starting and stepping do not allocate beyond the frame.
struct SeqTask {
  Scheduler* scheduler = nullptr;
  Co::Handle root;
  std::coroutine_handle<> leaf;  // the innermost Co, suspended on `wait`
  Component* owner = nullptr;
  WaitState wait;
  uint32_t index = 0;
  uint32_t generation = 0;
  int resuming = 0;  // > 0 while its code is on the stack: its frame must not be freed
  bool alive = false;
  bool stopRequested = false;
  bool listed = false;  // in the scheduler's run list
};

}  // namespace engine
