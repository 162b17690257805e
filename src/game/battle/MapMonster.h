#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/core/Directions.h"
#include "game/world/Interactable.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class GameObject;
}

namespace game {

class Character;
class Zephlet;
class ZephletBase;

// A monster standing or roaming on the map: the follower, farm animals, the monsters of a
// battle. Walks a fixed pattern or a random step after each pause; the player can pet it.
class MapMonster : public engine::Component, public Interactable {
 public:
  enum class NPCState { Idle = 0, Walking = 1, Dialog = 2 };
  static constexpr int kPetFriendship = 10;
  static constexpr const char* kPetIcon = "ui_icon_talk";

  ZephletHandle currMon;
  std::vector<engine::Vec2> movementPattern;
  float timeBetweenPattern = 1;
  float currTimeBetween = 1;
  bool randomTimeBetweenPattern = true;
  bool isRandomMove = false;
  NPCState state = NPCState::Idle;
  float idleTimer = 0;
  int currPattern = 0;
  static constexpr std::array<engine::Vec2, 4> randomMoves{engine::Vec2{0, 1}, engine::Vec2{0, -1},
                                                           engine::Vec2{1, 0}, engine::Vec2{-1, 0}};
  // Where a move animation lands on it per facing: 0 left, 1 centre, else right.
  int upLoc = 1, downLoc = 1, leftLoc = 1, rightLoc = 1;

  // The figure of a species on `o`: sprite, walk frames, grid character and this component.
  static MapMonster& Build(engine::GameObject& o, const ZephletBase& species);
  // Another species on an object Build made, its frame names written over the old ones.
  static void Reskin(engine::GameObject& o, const ZephletBase& species);

  void Awake() override;
  void Update() override;
  void SetUpMapMonster(Zephlet* mon);
  void Face(FacingDirection dir);
  engine::Co Walk();

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kPetIcon; }
  engine::Co Interact() override;
  // The pet itself; true when it raised friendship (the first time only).
  bool Pet();

 private:
  Character* Char() const;
  void PopHearts(float height);
};

}  // namespace game
