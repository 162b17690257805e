#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "engine/seq/SeqTask.h"

namespace engine {

class Engine;
class Component;

// Runs the timed sequences. Step() resumes those whose wait is over (after Update);
// RunEndOfFrame() resumes the end-of-frame waits (after render). Sequences run in the order
// they were started. A sequence may start and stop others, itself included, at any time:
// a stopped sequence is freed as soon as its code is off the stack.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A sequence owned by no component: it runs until it ends or is stopped.
  SeqHandle Start(Co co);
  // A sequence that stops when its owner's object is hidden or destroyed. Refused (with an
  // error) when the owner is not active in the hierarchy.
  SeqHandle StartOwned(Co co, Component& owner);

  void Stop(SeqHandle handle);
  bool IsRunning(SeqHandle handle) const;
  void StopOwnedBy(const Component* owner);
  void StopAll();
  size_t RunningCount() const;

  void Step();
  void RunEndOfFrame();

  // Used by the waits and the Co promise.
  void BeginWait(SeqTask& task, std::coroutine_handle<> leaf, const WaitState& wait);
  void ReportException(SeqTask& task);

 private:
  SeqHandle Launch(Co co, Component* owner);
  static constexpr size_t kFirstTasks = 32;
  void Grow();
  SeqTask& Acquire();
  void Resume(SeqTask& task);
  bool WaitOver(SeqTask& task, int64_t frame);
  void Finish(SeqTask& task);
  void Compact();
  SeqTask* Find(SeqHandle handle) const;

  Engine& engine_;
  std::vector<std::unique_ptr<SeqTask>> pool_;
  std::vector<SeqTask*> free_;
  std::vector<SeqTask*> running_;  // start order; finished ones drop out in Compact
  uint64_t endOfFramePass_ = 0;
  size_t liveCount_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
