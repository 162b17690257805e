#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Engine& Component::engine() const { return owner_->engine(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->IsDestroyed() && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    engine().ActivateComponent(*this);
  } else {
    engine().DeactivateComponent(*this);
  }
}

}  // namespace engine
