#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/zephlets/ZephletBase.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class GameObject;
}

namespace game {

class DialogueManager;
class GameController;
class Zephlet;

// Stages an evolution on the map: the monster is brought out beside the player, the camera
// closes in, the picture turns into a hologram while the species changes, and the new form
// is recalled. The controller's Evolution state lasts from OnStartEvolution to
// OnCompleteEvolution. Reached through i.
class EvolutionManager : public engine::Component {
 public:
  static EvolutionManager* i;
  static constexpr float kClearRadius = 0.3f;
  static constexpr int kZoomSteps = 2;  // zoom steps in, towards the monster
  static constexpr const char* kHologram = "_HologramFade";
  static constexpr const char* kShimmer = "_ShineFade";

  // Where the monster comes out, relative to the player, in order of preference.
  std::array<engine::Vec2, 5> spawnPos{engine::Vec2{-1, -1}, engine::Vec2{1, -1},
                                       engine::Vec2{0, -2}, engine::Vec2{-2, 0},
                                       engine::Vec2{2, 0}};
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<GameController> controller;
  engine::Ref<DialogueManager> dialogue;  // null: DialogueManager::Instance
  engine::Ref<engine::GameObject> currMon;

  void Awake() override;
  void OnDestroy() override;

  // Starts the sequence on this object; false (nothing happens) while one already runs.
  bool StartEvolve(Zephlet& mon, const Evolution& evo);
  // The whole sequence. A monster that leaves meanwhile (a load) is not changed; the show
  // still ends.
  engine::Co Evolve(Zephlet& mon, Evolution evolution);
  // After a won battle: each member in order is checked (CheckForEvolution clears its
  // level-up flag) and a found evolution is waited for before the next member.
  engine::Co CheckForEvolutions(std::function<std::vector<Zephlet>*()> party);
  // An evolution item used on a member: false (nothing starts) when the item evolves nothing.
  bool EvolveWithItem(Zephlet& mon, const std::string& item);
  // The player's position plus the first offset with no collider within kClearRadius (the
  // first offset when all are taken).
  engine::Vec2 GetSpawnPOS() const;

  bool IsEvolving() const { return evolving_; }
  // The evolving monster, null between evolutions.
  const Zephlet* evolvingMon() const { return evolvingMon_.Get(); }

 private:
  static engine::Co EvolveCo(engine::Ref<EvolutionManager> self, ZephletHandle mon, Evolution evo);
  engine::Vec2 PlayerPos() const;
  engine::GameObject& MakeMapObject(const ZephletBase& species, engine::Vec2 at);
  void ExclaimOverPlayer();
  engine::Co BringOut(engine::Ref<engine::GameObject> mon, engine::Vec2 spot);
  engine::Co Say(std::string text);
  engine::Co FadeMaterial(engine::Ref<engine::GameObject> o, const char* name, float to,
                          float seconds);
  void Shimmer(engine::GameObject& o, float seconds);
  engine::Co MoveCamera(engine::Vec2 to, float seconds);
  void ZoomPixelPerfect(int stepsFromMain);
  void FollowPlayerAgain();
  void RaiseStart();
  void RaiseComplete();

  bool evolving_ = false;
  ZephletHandle evolvingMon_;
};

}  // namespace game
