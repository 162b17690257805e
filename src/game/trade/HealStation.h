#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"

namespace game {

// The Healing Hall's station: asks first, then heals every member of the party with the heal
// sound while its lights run, whether or not the healer is in.
class HealStation : public engine::Component, public Interactable {
 public:
  static constexpr const char* kIcon = "ui_icon_open";
  static constexpr const char* kAsk = "Heal your Zephlets at the station?";
  static constexpr const char* kHealed = "Your Zephlets are fully healed!";
  static constexpr int kHealSound = 11;  // "heal" in data/sounds.json
  static constexpr const char* kFrame = "heal_station_";
  static constexpr int kFrames = 3;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

 private:
  static engine::Co InteractCo(engine::Ref<HealStation> self);
  engine::Co LightsCo();
  void ShowFrame(int frame);
};

}  // namespace game
