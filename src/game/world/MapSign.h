#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/world/Interactable.h"

namespace game {

// A sign of a map: reading it shows its text through the dialogue hook.
class MapSign : public engine::Component, public Interactable {
 public:
  static constexpr const char* kTalkIcon = "ui_icon_talk";

  std::string text;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kTalkIcon; }
  engine::Co Interact() override;
};

}  // namespace game
