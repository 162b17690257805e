#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Directions.h"
#include "game/world/Pathfinding.h"

namespace engine {
class GameObject;
class Tilemap;
}  // namespace engine

namespace game {

class Zephlet;

// Where a battle happens on the map: the spot search for a wild monster, the monsters' map
// objects, the card throw-in, the exclamation and the camera's move to the two monsters.
class BattleStage : public engine::Component {
 public:
  static constexpr int kMinDistance = 3;
  static constexpr int kMaxDistance = 4;
  static constexpr float kClearRadius = 0.3f;

  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::Tilemap> objectMap;  // the current map's object tiles
  float speedMultiplier = 1;

  // The spot for a wild monster, 0.01 lowered; none when no candidate is free.
  std::optional<engine::Vec2> FindWildSpot() const;
  engine::Vec2 PlayerPos() const;
  // The player turns to the fight: never the back to the enemy.
  void FacePlayer(engine::Vec2 towards);
  // Where the player's fighter stands for an enemy in that direction: in front of the
  // player, or beside when the enemy is above (a figure behind the player would be hidden).
  engine::Vec2 PlayerMonSpot(FacingDirection enemyDir) const;
  // A monster standing at `at`, facing `towards`; made at scale 0 when thrown in.
  // Fighters are kept hidden once a battle is done with them and shown again for the next.
  engine::GameObject& MakeMonObject(const Zephlet& mon, engine::Vec2 at, engine::Vec2 towards,
                                    bool thrown);
  // A fighter MakeMonObject made is hidden for later; any other object is destroyed.
  void PutAway(engine::GameObject& mon);
  engine::Co Exclaim(engine::Vec2 over);
  void Puff(engine::Vec2 at);
  engine::Co ThrowIn(engine::Ref<engine::GameObject> mon, engine::Vec2 from, engine::Vec2 spot);
  // The follower walks a grid path to `spot` around walls, water and the player, and faces
  // `towards`.
  engine::Co WalkTo(engine::Ref<engine::GameObject> mon, engine::Vec2 spot, engine::Vec2 towards);
  // A monster leaving the field: it rises, shimmers and shrinks to nothing.
  engine::Co Recall(engine::Ref<engine::GameObject> mon);
  engine::Co CardThrow(engine::Vec2 from, engine::Vec2 to);
  void RemoveCard();
  engine::Co FocusCamera(engine::Vec2 a, engine::Vec2 b);
  engine::Co ReturnCamera();
  // The view's pixel-perfect zoom, in steps from the platform's normal reference.
  void Zoom(int stepsFromMain);

 private:
  static constexpr int kWalkMargin = 6;  // cells around the two ends the path may use

  std::vector<engine::Vec2> WalkLegs(engine::Vec2 from, engine::Vec2 spot);
  bool SpotFree(engine::Vec2 p, engine::Vec2 from) const;
  engine::GameObject* IdleFighter();
  // A one-sprite effect (the puff, the exclamation, the card) shown at `at`: a hidden one of
  // the pool, else a new one for it. Hiding it gives it back.
  engine::GameObject& ShowEffect(std::string_view sprite, engine::Vec2 at);
  void HideEffect(engine::Ref<engine::GameObject> effect);
  engine::Co PuffCo(engine::Ref<engine::GameObject> puff);
  std::vector<engine::Ref<engine::GameObject>> effects_;
  bool IsFighter(const engine::GameObject& o) const;
  std::vector<engine::Ref<engine::GameObject>> fighters_;
  engine::Ref<engine::GameObject> card_;
  Pathfinding paths_;
  std::vector<Pathfinding::Cell> pathCells_;
  std::vector<Pathfinding::Cell> cornerCells_;
};

}  // namespace game
