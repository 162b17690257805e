#include "engine/seq/Wait.h"

#include "engine/seq/Scheduler.h"

namespace engine {

void BeginWait(Co::Handle leaf, const WaitState& wait) {
  SeqTask* task = leaf.promise().task;
  if (task && task->scheduler) task->scheduler->BeginWait(*task, leaf, wait);
}

void Wait::await_suspend(Co::Handle leaf) const {
  WaitState w;
  w.kind = kind_;
  w.seconds = seconds_;
  BeginWait(leaf, w);
}

}  // namespace engine
