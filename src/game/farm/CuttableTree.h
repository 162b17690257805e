#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/world/ILoadable.h"
#include "game/world/Interactable.h"

namespace game {

// A small tree in the way that a party monster knowing "Cut" clears for good.
class CuttableTree : public engine::Component, public Interactable, public ILoadable {
 public:
  static constexpr const char* kType = "CuttableTree";
  static constexpr const char* kMoveName = "Cut";
  static constexpr const char* kLooksCuttable = "This tree looks like it can be cut";

  bool hasCut = false;

  void SetTreeOnLoad(bool cut);

  bool CanInteract() override { return !hasCut; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override;
  engine::Co Interact() override;

  bool IsUsedForSave() const override { return hasCut; }
  void LoadUsed(bool used) override { SetTreeOnLoad(used); }
};

}  // namespace game
