/*
 * Switches the lamp's light one frame after the interaction; the Ref is tested after the wait
 * because the lamp may be destroyed meanwhile.
 */
#include "game/core/Lamplight.h"

#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"

namespace game {

engine::Co Lamplight::Interact() {
  return InteractCo(engine::Ref<Lamplight>(this));
}

engine::Co Lamplight::InteractCo(engine::Ref<Lamplight> self) {
  co_await engine::WaitFrame();
  if (!self) co_return;
  if (engine::GameObject* light = self->gameObject().Child(0)) {
    light->SetActive(!light->activeSelf());
  }
}

}  // namespace game
