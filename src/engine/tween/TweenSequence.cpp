/*
 * Forwards each timeline edit to the manager, which holds the sequence's state; the object itself
 * carries just a manager pointer and a handle. A default-constructed sequence has no manager, so
 * its edits do nothing and its duration is 0.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenSequence& TweenSequence::Append(TweenHandle tween) {
  // Duration() is read before the add, so the tween starts where the timeline ends now.
  if (manager_) manager_->AddToSequence(*this, Duration(), tween);
  return *this;
}

// Starts the tween at the state's lastStart; when the handle finds no state, the tween is not
// added.
TweenSequence& TweenSequence::Join(TweenHandle tween) {
  if (const TweenState* s = manager_ ? manager_->Find(handle_) : nullptr) {
    manager_->AddToSequence(*this, s->lastStart, tween);
  }
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, TweenHandle tween) {
  if (manager_) manager_->AddToSequence(*this, at, tween);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (manager_) manager_->AddInterval(*this, seconds);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  if (manager_) manager_->AddCallback(*this, std::move(callback));
  return *this;
}

float TweenSequence::Duration() const {
  const TweenState* s = manager_ ? manager_->Find(handle_) : nullptr;
  return s ? s->duration : 0;
}

}  // namespace engine
