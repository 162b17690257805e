#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/PlatformType.h"
#include "engine/core/Vec2.h"

namespace engine {
class Engine;
class GameObject;
class JsonWriter;
class PlainStore;
class SecureStore;
}  // namespace engine

namespace game {

class BattleSystem;
class DialogueManager;
class FarmManager;
class GameController;
class GameWindow;
class ItemDatabase;
class ItemSystem;
class MapManager;
class MonInfoMenu;
class OnScreenControls;
class OutputWindow;
class PlayerController;
class SaveLoad;
class SettingsMenu;
class Zephlet;
class ZephletDatabase;
struct NpcServices;
struct PartyLinks;
struct PartyParts;
struct StarterLinks;
struct QuestLinks;
class QuestBook;
class CutscenePlayer;

// What every part's install function reads and adds to. Each part has one
// `Install<Part>(PartContext&)` in its own folder that makes its objects, plugs its hooks,
// registers its save sections, dump fields, map object types and starter data, and leaves
// here what later parts use; the game's set-up is one ordered list of them, and a test
// installs only the parts it needs. The core only carries the later parts' objects (it never
// looks into them); a part that is not installed leaves its entry null.
struct PartContext {
  explicit PartContext(engine::Engine& e) : engine(e) {}
  PartContext(const PartContext&) = delete;
  PartContext& operator=(const PartContext&) = delete;

  engine::Engine& engine;

  // What the parts read.
  std::string contentDir;
  engine::PlainStore* plain = nullptr;  // the player's settings; null: the defaults
  engine::SecureStore* secure = nullptr;
  std::optional<engine::PlatformType> platform;
  int mapId = 0;  // the map the world starts on
  std::optional<engine::Vec2> position;
  bool gridMovement = true;
  bool applyMoveStateOnStart = true;  // false: the tester chose the movement
  float battleSpeed = 1;              // the stored battle speed
  std::string battleAgent;            // answers every battle prompt when named
  std::string fishingAgent;           // reel|early: answers the fishing prompts when named
  uint64_t seed = 0;
  std::string communityUrl;
  std::string supportUrl;

  // The dump: each part adds its sections. Unset: nothing is dumped.
  using DumpSection = std::function<void(engine::JsonWriter&)>;
  std::function<void(DumpSection)> addDump;
  void AddDump(DumpSection section) {
    if (addDump) addDump(std::move(section));
  }
  // The first part that fails says why here and returns false.
  std::string error;

  // What the parts leave for later ones, each set by the part named.
  GameController* controller = nullptr;          // core
  SaveLoad* saves = nullptr;                     // core, when it has stores
  DialogueManager* dialogue = nullptr;           // dialogue
  OutputWindow* output = nullptr;                // dialogue
  std::shared_ptr<ZephletDatabase> zephlets;     // zephlets
  std::shared_ptr<PartyLinks> partyLinks;        // party's map objects
  ItemDatabase* itemDb = nullptr;                // items' map objects
  std::shared_ptr<NpcServices> npcServices;      // townspeople's map objects
  PlayerController* player = nullptr;            // world
  MapManager* maps = nullptr;                    // world
  engine::GameObject* camera = nullptr;          // world
  std::shared_ptr<PartyParts> party;             // party
  std::vector<Zephlet>* partyMembers = nullptr;  // party
  OnScreenControls* controls = nullptr;          // controls
  BattleSystem* battle = nullptr;                // battle
  ItemSystem* items = nullptr;                   // items
  MonInfoMenu* infoMenu = nullptr;               // party links
  std::shared_ptr<StarterLinks> starters;        // starter map objects
  std::shared_ptr<QuestLinks> questLinks;        // quest map objects
  QuestBook* quests = nullptr;                   // quests
  CutscenePlayer* cutscenes = nullptr;           // cutscenes
  GameWindow* gameWindow = nullptr;              // game window
  SettingsMenu* settings = nullptr;              // game window
  FarmManager* farm = nullptr;                   // farm
};

// One step of a set-up's ordered list.
struct PartStep {
  const char* name;
  bool (*install)(PartContext&);
};

// Runs the steps in order; false at the first that fails (its reason in context.error).
bool InstallParts(PartContext& context, const std::vector<PartStep>& steps);

}  // namespace game
