#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Directions.h"
#include "game/world/ILoadable.h"
#include "game/world/Interactable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ItemBase;

// A drawer or cupboard holding an item, opened once for good.
class ForageHelper : public engine::Component, public Interactable, public ILoadable {
 public:
  static constexpr const char* kType = "ForageHelper";

  bool hasForaged = false;
  const ItemBase* itemToGive = nullptr;
  int amtToGive = 1;
  FacingDirection playerDirToOpen = FacingDirection::None;  // None: from any side
  std::vector<std::string> sprites;                         // the opening frames
  engine::Ref<engine::SpriteRenderer> sprite;

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override;
  engine::Co Interact() override;
  engine::Co OpenDoor();

  bool IsUsedForSave() const override { return hasForaged; }
  void LoadUsed(bool used) override;
};

}  // namespace game
