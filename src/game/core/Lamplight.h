#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace game {

// A lamp the player can switch: its first child object is the light.
class Lamplight : public engine::Component {
 public:
  static constexpr int kUseIcon = 1;

  bool CanInteract() const { return true; }
  bool ReturnToFreeRoam() const { return true; }
  int InteractImg() const { return kUseIcon; }
  engine::Co Interact();

 private:
  static engine::Co InteractCo(engine::Ref<Lamplight> self);
};

}  // namespace game
