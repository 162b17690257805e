#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/app/PlatformType.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
class GameObject;
class JsonWriter;
}  // namespace engine

namespace game {

class Character;
class GameController;
class MapArea;
class MapManager;
struct PartContext;
class PlayerController;

struct WorldOptions {
  std::string contentDir;  // holds maps/, input/ and art/
  int mapId = 0;
  std::optional<engine::Vec2> position;  // the new-game spawn when not given
  bool gridMovement = true;
  std::optional<engine::PlatformType> platform;
  bool follower = false;  // a monster walking behind the player
};

struct World {
  engine::Ref<engine::GameObject> root;
  engine::Ref<MapArea> map;      // the map the world started on
  engine::Ref<MapManager> maps;  // the current map and the shown ones
  engine::Ref<PlayerController> player;
  engine::Ref<Character> follower;
};

// Where a new game starts.
inline constexpr engine::Vec2 kNewGameSpawn{44.5f, 14.5f};

// Builds the layers, every map of the world file, the player (and camera) in the engine's
// active scene, makes options.mapId the current map through SetMap and plugs the player and
// the map operations into the controller's hooks. False with a message naming the file or
// option on bad content or an unknown map id.
bool CreateWorld(engine::Engine& engine, GameController& controller, const WorldOptions& options,
                 World& out, std::string& error);

// After the parts whose map objects the maps hold: the maps, the player and the camera from
// the context's options, and the world's dump.
bool InstallWorld(PartContext& context);

// "X,Y" (--pos); false with a message when it is not two numbers.
bool ParsePositionText(std::string_view text, engine::Vec2& out, std::string& error);

// map (the current id), shownMaps (sorted ids of the maps shown) and player {x, y, facing, moving,
// running, stepsSinceBattle (with a controller)}, as keys of the object being written.
void WriteWorldDump(const World& world, engine::JsonWriter& out,
                    const GameController* controller = nullptr);

}  // namespace game
