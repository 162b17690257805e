#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/SeqHandle.h"
#include "game/world/Interactable.h"

namespace game {

class PlayerController;

// A camp fire: asks what to do. Cook opens the cooking menu and holds until it is closed; Nap
// lays the player beside it until the player gets up again; Extinguish puts it out for good.
class FirePit : public engine::Component, public Interactable {
 public:
  static constexpr const char* kIcon = "ui_icon_open";
  static constexpr const char* kWaterEmoji = "emoji_water_0";

  bool isSleeping = false;  // the player naps at this fire

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

  // Lies down beside the fire, or gets up when already lying here.
  void LayDown();

 private:
  static engine::Co InteractCo(engine::Ref<FirePit> self);
  static engine::Co ExtinguishCo(engine::Ref<FirePit> self);
  engine::Co LayDownCo();
  engine::Co GetUpCo();
  engine::Co LieFramesCo(bool gettingUp);
  void EnterNapMode();
  void BackPressed();

  engine::SeqHandle napCo_;
};

}  // namespace game
