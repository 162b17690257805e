/*
 * Forwards each call on a handle to the manager that issued it, which looks the tween up afresh
 * every time. A default handle has no manager and an ended tween is not found, so the setters then
 * change nothing but still return the handle, and a chain goes on working.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

bool TweenHandle::IsRunning() const {
  return manager_ && manager_->IsRunning(*this);
}

void TweenHandle::Kill(bool complete) const {
  if (manager_) manager_->Kill(*this, complete);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (TweenState* t = manager_ ? manager_->Find(*this) : nullptr) t->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (TweenState* t = manager_ ? manager_->Find(*this) : nullptr) t->delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (TweenState* t = manager_ ? manager_->Find(*this) : nullptr) {
    // Any negative count becomes -1, the endless marker, and 0 becomes 1, so a stored count of 0
    // never arises here.
    t->loops = count < 0 ? -1 : std::max(1, count);
    t->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (TweenState* t = manager_ ? manager_->Find(*this) : nullptr)
    t->onComplete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
  if (TweenState* t = manager_ ? manager_->Find(*this) : nullptr) t->realTime = realTime;
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (TweenState* t = manager_ ? manager_->Find(*this) : nullptr) t->relative = relative;
  return *this;
}

}  // namespace engine
