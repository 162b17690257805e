#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/world/Interactable.h"

namespace game {

// A sign the player reads: its text in the dialogue box, no title, no speech marker.
class SignPost : public engine::Component, public Interactable {
 public:
  static constexpr const char* kTalkIcon = "ui_icon_talk";

  std::string signText;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kTalkIcon; }
  // Shows the text, waiting for the player and closing by itself; ends at once when no
  // dialogue box exists.
  engine::Co Interact() override;
};

}  // namespace game
