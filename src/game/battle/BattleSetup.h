#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/zephlets/Zephlet.h"

namespace engine {
class Engine;
class GameObject;
class JsonWriter;
}  // namespace engine

namespace game {

class BattleAgent;
class BattleSystem;
class GameController;
class MapManager;
class PlayerController;
class SaveLoad;
struct PartContext;
class ZephletDatabase;

struct BattleSetupOptions {
  std::vector<Zephlet>* party = nullptr;  // the player's party, owned by the caller
  const ZephletDatabase* zephlets = nullptr;
  std::string contentDir;  // data/encounters.json is read from here
  engine::Ref<PlayerController> player;
  engine::Ref<MapManager> maps;
  engine::Ref<engine::GameObject> camera;
  float battleSpeed = 1;               // the stored battle speed; waits last 1 / speed
  std::unique_ptr<BattleAgent> agent;  // answers every prompt when set
  SaveLoad* saves = nullptr;           // the trainers' beaten flags are saved through it
};

struct BattleParts {
  engine::Ref<BattleSystem> battle;
  engine::Ref<engine::GameObject> canvas;
};

// Builds the battle controller, its interface and the world's encounters (long grass, night
// tables) and plugs them into the game core: the battle hooks, the controller's handler of
// the battle's end and the player's party check. Throws ContentError on bad content.
BattleParts InstallBattleHooks(engine::Engine& engine, GameController& controller,
                               BattleSetupOptions options);

// "battle": {state, isTrainerBattle, turn, player, enemy, messages} or null outside battles.
void WriteBattleDump(const BattleSystem* battle, engine::JsonWriter& out);

// After the world and the party: the battle over the context's party, maps and camera, the
// battle agent it names, and the battle's dump.
bool InstallBattle(PartContext& context);

}  // namespace game
