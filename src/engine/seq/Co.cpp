/*
 * Frees coroutine frames and logs exceptions that escape them. A Co owns its frame until Release,
 * so overwriting or destroying it frees the frame.
 */
#include "engine/seq/Co.h"

#include "engine/seq/Scheduler.h"
#include "engine/seq/SeqTask.h"

namespace engine {

void CoPromiseBase::unhandled_exception() noexcept {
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
