/*
 * Forwards to the issuing scheduler; an empty handle is not running and ignores Stop.
 */
#include "engine/seq/SeqHandle.h"

#include "engine/seq/Scheduler.h"

namespace engine {

bool SeqHandle::IsRunning() const {
  return scheduler_ && scheduler_->IsRunning(*this);
}

void SeqHandle::Stop() const {
  if (scheduler_) scheduler_->Stop(*this);
}

}  // namespace engine
