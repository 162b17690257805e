#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/world/Interactable.h"

namespace game {

class PlayerController;

// A chair: sat on from below (isHorizontal, the player then faces up) or from one side.
class Sit : public engine::Component, public Interactable {
 public:
  static constexpr const char* kSitIcon = "ui_icon_sit";

  bool isHorizontal = true;
  bool isLeft = false;
  bool isAbove = false;  // no sitting frames
  bool isSitting = false;
  engine::Vec2 prevPos;
  bool canInteract = false;

  // True while sitting; else from below for a chair entered from below, or from its own
  // side (left when isLeft) and outside its column for a side chair.
  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return false; }
  std::string InteractImg() override { return kSitIcon; }
  engine::Co Interact() override;
  engine::Co LeaveSeat(bool sitting);
  // A loaded position on the chair: the player sits on it.
  void SetInChair();

 private:
  void EnterSeatMode();
  engine::Co SitDownCo(PlayerController& player);
  engine::Co StandUpCo(PlayerController& player);
};

}  // namespace game
