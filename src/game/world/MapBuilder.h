#pragma once

#include <string>
#include <vector>

#include "engine/tiles/TiledMap.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MapArea;

// Makes the world's maps under the map holder from Tiled maps: the tile layers, the map
// flags and the objects named by their type (portals, doors, map loaders, signs, lamps,
// loadables). References between maps (neighbours, portal destinations) are resolved once
// every map is built. Bad content throws ContentError naming the map and the object.
class MapBuilder {
 public:
  // Object types the maps may carry.
  static bool IsKnownType(const std::string& type);
  static bool IsLoadableType(const std::string& type);

  MapBuilder(engine::Engine& engine, engine::GameObject& holder);

  MapArea& Add(const engine::TiledMap& map, const std::string& name);
  // Loads every map listed in <mapsDir>/world.json, in id order.
  void AddWorld(const std::string& mapsDir);
  void Link();

 private:
  struct PendingPortal {
    engine::GameObject* object;
    std::string source, objectName, destination;
    int mapToLoad;
  };
  struct PendingLoader {
    engine::GameObject* object;
    std::string source, objectName;
    int map;
  };
  struct PendingMap {
    MapArea* area;
    std::string source;
    std::vector<int> neighbours;
  };

  void AddObject(MapArea& area, const engine::TiledMap& map, const engine::TiledObject& o);
  void AddLoadables(MapArea& area, const engine::TiledMap& map,
                    std::vector<const engine::TiledObject*> loadables);
  MapArea* AreaFor(int id, const std::string& source, const std::string& what) const;

  engine::Engine& engine_;
  engine::GameObject& holder_;
  std::vector<PendingMap> maps_;
  std::vector<PendingPortal> portals_;
  std::vector<PendingLoader> loaders_;
};

}  // namespace game
