#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Directions.h"
#include "game/core/IBattleTrainer.h"
#include "game/world/IPlayerTriggerable.h"
#include "game/world/Interactable.h"

namespace game {

class Character;
class GameController;

// A trainer on the map: sees the player through its field of view, walks up, talks and
// battles; once beaten it stops watching and says its after-battle line.
class TrainerController : public engine::Component, public Interactable, public IBattleTrainer {
 public:
  static constexpr float kExclaimTime = 0.5f;
  static constexpr float kGapTiles = 1;  // free tiles between a trainer and the player it stops at
  static constexpr const char* kTalkIcon = "ui_icon_talk";

  std::string trainerName;
  std::vector<std::string> dialog;
  std::vector<std::string> dialogAfterBattle;
  engine::Ref<engine::GameObject> exclaim;
  engine::Ref<engine::GameObject> fovObject;
  std::vector<Zephlet> party;
  bool battleLost = false;
  FacingDirection facing = FacingDirection::Down;

  BattleOpponent Opponent();
  // The view's rotation about z for a facing: Up 180, Down 0, Left 270, Right 90.
  static float FovRotation(FacingDirection dir);
  void SetFovRotation(FacingDirection dir);

  void Update() override;
  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kTalkIcon; }
  engine::Co Interact() override;

  engine::Component& TrainerComponent() override { return *this; }
  void BattleLost() override;
  // A loaded state: beaten trainers stop watching, unbeaten ones watch again.
  void SetBeaten(bool beaten);
  engine::Co TriggerTrainerBattle(engine::Ref<engine::GameObject> player) override;
  bool Moving() const;

 private:
  Character* Char() const;
  engine::Co SayCo(std::vector<std::string> lines);
  engine::Vec2 WalkUpOffset(engine::Vec2 playerPos) const;
  engine::Co WalkHomeCo(engine::Vec2 home);
};

}  // namespace game
