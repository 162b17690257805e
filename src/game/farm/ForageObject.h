#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/farm/FarmData.h"
#include "game/world/ILoadable.h"
#include "game/world/Interactable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A berry bush, a mushroom or a fruit tree on a map: picked by hand once, then it may grow
// back on a later day while the player is elsewhere. Its picked state is saved with the map.
class ForageObject : public engine::Component, public Interactable, public ILoadable {
 public:
  static constexpr const char* kType = "ForageObject";
  static constexpr float kBodySize = 0.8f;
  static constexpr float kPickSeconds = 0.25f;  // a pick-up flies to the player, shrinking
  static constexpr float kBushShakeSeconds = 1.f;
  static constexpr float kTreePunchSeconds = 0.5f;
  static constexpr float kBushShake = 20.f;  // degrees
  static constexpr float kTreePunch = 10.f;  // degrees
  static constexpr int kVibrato = 10;
  static constexpr float kRandomness = 90.f;

  const ForageTemplate* forage = nullptr;
  bool hasForaged = false;
  engine::Ref<engine::SpriteRenderer> sprite;

  void SetForagingItem(bool foraged);

  bool CanInteract() override { return !hasForaged; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override;
  engine::Co Interact() override;

  bool IsUsedForSave() const override { return hasForaged; }
  void LoadUsed(bool used) override { SetForagingItem(used); }
  bool IsForageObject() const override { return true; }
  // Grows back with the template's chance (percent) on a day the player is not on its map.
  void ResetObjNewDay() override;

  // The template's rare wild battle, drawn once: true when it started.
  bool TryForageBattle();

 private:
  engine::Vec2 restPos_;  // where a pick-up lies, to come back to when it grows again
  bool moved_ = false;

  engine::Co PickMotionCo();
};

}  // namespace game
