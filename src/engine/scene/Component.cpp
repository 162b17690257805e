/*
 * Links a component to the engine through the object that owns it. Switching it on or off is
 * passed to the engine only while that object is active, and its sequences run in the scheduler
 * under its ownership. The owner is set by GameObject::Attach, so engine() and the sequence calls
 * must wait until then.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"

namespace engine {

Component::~Component() {
  // The engine stops them when destroying; this only guards a component freed another way.
  if (sequenceCount_ > 0 && owner_) owner_->engine().scheduler().StopOwnedBy(this);
}

Engine& Component::engine() const {
  return owner_->engine();
}

void Component::NoteChange() const {
  if (owner_) owner_->NoteChange();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && !IsDestroyed() && owner_->ActiveInHierarchy();
}

bool Component::IsDestroyed() const {
  return destroyed_ || (owner_ && owner_->IsDestroyed());
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // On a hidden object only the flag changes; PropagateActive hands the component to the engine
  // when the object is shown.
  if (!owner_ || !owner_->ActiveInHierarchy() || owner_->IsDestroyed()) return;
  if (enabled) {
    engine().ActivateComponent(*this);
  } else {
    engine().DeactivateComponent(*this);
  }
}

SeqHandle Component::StartCo(Co co) {
  return engine().scheduler().StartOwned(std::move(co), *this);
}

void Component::StopCo(SeqHandle handle) {
  engine().scheduler().Stop(handle);
}

void Component::StopAllCo() {
  engine().scheduler().StopOwnedBy(this);
}

}  // namespace engine
