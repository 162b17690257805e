#include "engine/seq/Co.h"

#include "engine/seq/Scheduler.h"
#include "engine/seq/SeqTask.h"

namespace engine {

std::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle done) noexcept {
  std::coroutine_handle<> parent = done.promise().continuation;
  return parent ? parent : std::noop_coroutine();
}

std::coroutine_handle<> Co::ChildAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().task = parent.promise().task;
  child.promise().continuation = parent;
  return child;
}

void Co::promise_type::unhandled_exception() noexcept {
  if (task && task->scheduler) task->scheduler->ReportException(*task);
}

Co& Co::operator=(Co&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Co::~Co() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
