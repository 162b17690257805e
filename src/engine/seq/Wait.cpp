/*
 * Turns a wait into a WaitState for the task's scheduler, which stamps the starting frame and pass
 * and zeroes the elapsed time.
 */
#include "engine/seq/Wait.h"

#include "engine/seq/Scheduler.h"

namespace engine {

void BeginWait(SeqTask* task, std::coroutine_handle<> leaf, const WaitState& wait) {
  if (task && task->scheduler) task->scheduler->BeginWait(*task, leaf, wait);
}

void Wait::Suspend(SeqTask* task, std::coroutine_handle<> leaf) const {
  WaitState w;
  w.kind = kind_;
  w.seconds = seconds_;
  BeginWait(task, leaf, w);
}

}  // namespace engine
