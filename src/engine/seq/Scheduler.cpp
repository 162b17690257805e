#include "engine/seq/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Describe.h"

namespace engine {

namespace {
// Float frame times added up in double can still fall short of a float duration by rounding
// dust; a microsecond of slack keeps "60 frames of 1/60 s" at exactly one second.
constexpr double kTimeSlack = 1e-6;

// Rethrows to recover the exception's type, so the pointer must not be null.
std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

Scheduler::Scheduler(Engine& engine) : engine_(engine) {}

// Tasks hold plain coroutine handles that free nothing themselves, so live frames must be
// destroyed here.
Scheduler::~Scheduler() {
  StopAll();
}

SeqHandle Scheduler::Start(Co co) {
  return Launch(std::move(co), nullptr);
}

SeqHandle Scheduler::StartOwned(Co co, Component& owner) {
  const GameObject& object = owner.gameObject();
  if (owner.IsDestroyed() || object.IsDestroyed() || !object.ActiveInHierarchy()) {
    engine_.log().Error("cannot start a sequence on " + Describe(owner) +
                        ": its object is hidden or destroyed");
    // The refused Co is destroyed unstarted as the parameter goes away.
    return {};
  }
  return Launch(std::move(co), &owner);
}

SeqHandle Scheduler::Launch(Co co, Component* owner) {
  if (!co.Valid()) return {};
  SeqTask& task = Acquire();
  task.root = co.Release();
  task.root.promise().task = &task;
  task.leaf = task.root;
  task.owner = owner;
  if (owner) ++owner->sequenceCount_;
  running_.push_back(&task);
  task.listed = true;
  ++liveCount_;
  // Taken before the body runs, so it names this run even if the sequence ends inside Resume.
  SeqHandle handle(this, task.index, task.generation);
  Resume(task);
  return handle;
}

// Tasks are made a batch at a time: a moment with one more sequence running than ever
// before then finds its task already made, instead of allocating in a steady frame.
void Scheduler::Grow() {
  const size_t batch = std::max<size_t>(kFirstTasks, pool_.size() / 2);
  pool_.reserve(pool_.size() + batch);
  free_.reserve(pool_.size() + batch);  // so that Compact never allocates
  running_.reserve(pool_.size() + batch);
  // The last made is handed out first, so tasks are used in index order.
  for (size_t i = 0; i < batch; ++i) {
    pool_.push_back(std::make_unique<SeqTask>());
    pool_.back()->scheduler = this;
    pool_.back()->index = static_cast<uint32_t>(pool_.size() - 1);
  }
  for (size_t i = 0; i < batch; ++i) free_.push_back(pool_[pool_.size() - 1 - i].get());
}

SeqTask& Scheduler::Acquire() {
  if (free_.empty()) Grow();
  SeqTask* task = free_.back();
  free_.pop_back();
  ++task->generation;
  task->alive = true;
  task->stopRequested = false;
  task->resuming = 0;
  task->wait = {};
  return *task;
}

SeqTask* Scheduler::Find(SeqHandle handle) const {
  if (handle.scheduler_ != this || handle.index_ >= pool_.size()) return nullptr;
  SeqTask* task = pool_[handle.index_].get();
  return task->alive && task->generation == handle.generation_ ? task : nullptr;
}

bool Scheduler::IsRunning(SeqHandle handle) const {
  SeqTask* task = Find(handle);
  return task && !task->stopRequested;
}

void Scheduler::Stop(SeqHandle handle) {
  if (SeqTask* task = Find(handle)) {
    if (task->resuming > 0) {
      task->stopRequested = true;  // freed when its code returns to us
    } else {
      Finish(*task);
    }
  }
}

void Scheduler::StopOwnedBy(const Component* owner) {
  if (!owner || owner->sequenceCount_ == 0) return;
  // Indexed, with the size read each turn: destructors run by Stop may start sequences and grow
  // running_.
  for (size_t i = 0; i < running_.size(); ++i) {
    SeqTask* task = running_[i];
    if (task->alive && task->owner == owner) Stop(SeqHandle(this, task->index, task->generation));
  }
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < running_.size(); ++i) {
    SeqTask* task = running_[i];
    if (task->alive) Stop(SeqHandle(this, task->index, task->generation));
  }
  Compact();
}

size_t Scheduler::RunningCount() const {
  return liveCount_;
}

void Scheduler::Resume(SeqTask& task) {
  // Kind None never ends in WaitOver, so the code must register a new wait to be resumed again.
  task.wait = {};
  ++task.resuming;
  task.leaf.resume();
  --task.resuming;
  // Tests the root, not the leaf: a finished child's frame may already be destroyed by the time
  // control returns here.
  if (task.resuming == 0 && task.alive && (task.stopRequested || task.root.done())) {
    Finish(task);
  }
}

void Scheduler::Finish(SeqTask& task) {
  if (!task.alive) return;
  // Marked dead first: the frame's destructors may start or stop sequences.
  task.alive = false;
  if (task.owner) --task.owner->sequenceCount_;
  task.owner = nullptr;
  --liveCount_;
  // The entry stays in running_ for now, as erasing it here would shift the list under a loop that
  // is stepping through it.
  needsCompact_ = true;
  Co::Handle root = std::exchange(task.root, {});
  task.leaf = {};
  task.wait = {};
  if (root) root.destroy();  // also frees the children it was awaiting
}

void Scheduler::BeginWait(SeqTask& task, std::coroutine_handle<> leaf, const WaitState& wait) {
  task.leaf = leaf;
  task.wait = wait;
  task.wait.sinceFrame = engine_.time().frameCount;
  task.wait.sincePass = endOfFramePass_;
  task.wait.elapsed = 0;
}

// Adds this frame's delta as a side effect, so it must run once per task and frame. With steps of
// 0.125 s, a 0.5 s wait begun in frame 10 ends in frame 14.
bool Scheduler::WaitOver(SeqTask& task, int64_t frame) {
  WaitState& w = task.wait;
  if (w.kind == WaitKind::None || w.kind == WaitKind::EndOfFrame) return false;
  if (w.sinceFrame >= frame) return false;  // began this frame
  switch (w.kind) {
    case WaitKind::Frame:
      return true;
    case WaitKind::ScaledTime:
      w.elapsed += engine_.time().deltaTime;
      return w.elapsed >= w.seconds - kTimeSlack;
    case WaitKind::RealTime:
      w.elapsed += engine_.time().unscaledDeltaTime;
      return w.elapsed >= w.seconds - kTimeSlack;
    case WaitKind::Condition:
      try {
        return w.test(w.context);
      } catch (...) {
        // The test runs outside the coroutine, so no code in the sequence can catch this; the
        // whole task ends, parents included.
        ReportException(task);
        Finish(task);
        return false;
      }
    default:
      return false;
  }
}

void Scheduler::Step() {
  int64_t frame = engine_.time().frameCount;
  size_t count = running_.size();  // sequences started during the pass wait for next frame
  for (size_t i = 0; i < count; ++i) {
    SeqTask* task = running_[i];
    if (task->alive && task->resuming == 0 && WaitOver(*task, frame)) Resume(*task);
  }
  Compact();
}

void Scheduler::RunEndOfFrame() {
  uint64_t pass = ++endOfFramePass_;
  size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    SeqTask* task = running_[i];
    // A wait begun before pass 5 carries 4 and resumes in it; one begun during pass 5 carries 5
    // and is left for pass 6.
    if (task->alive && task->resuming == 0 && task->wait.kind == WaitKind::EndOfFrame &&
        task->wait.sincePass < pass) {
      Resume(*task);
    }
  }
  Compact();
}

// Slots become reusable only once off the run list, so none is listed twice; erase_if keeps the
// rest in start order.
void Scheduler::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(running_, [this](SeqTask* task) {
    if (task->alive) return false;
    task->listed = false;
    free_.push_back(task);
    return true;
  });
}

// Call only while the exception is being handled, since it reads std::current_exception.
void Scheduler::ReportException(SeqTask& task) {
  std::string trace = task.owner ? "sequence of " + Describe(*task.owner)
                                 : std::string("sequence started by the scheduler");
  engine_.log().Exception(WhatOf(std::current_exception()), trace);
}

}  // namespace engine
