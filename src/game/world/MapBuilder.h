#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tiles/TiledMap.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MapArea;
class Portal;

// Makes the world's maps under the map holder from Tiled maps: the tile layers, the map
// flags and the objects, each made by the engine's template of its type with its Tiled
// properties as the config. Every part registers its own object types and the keys each
// reads, so a misspelt property is refused, never read as its default. A type whose keys
// include "saveIndex" is saved by its place and made under the map's loadable parent in that
// order. References between maps (neighbours, portal destinations, map loaders) are
// resolved once every map is built. Bad content, an unknown type among them, throws
// ContentError naming the map and the object.
class MapBuilder {
 public:
  MapBuilder(engine::Engine& engine, engine::GameObject& holder);

  MapArea& Add(const engine::TiledMap& map, const std::string& name);
  // Loads every map listed in <mapsDir>/world.json, in id order.
  void AddWorld(const std::string& mapsDir);
  void Link();

 private:
  struct PendingMap {
    MapArea* area;
    std::string source;
    std::vector<int> neighbours;
  };

  bool IsSaved(const std::string& type) const;
  engine::GameObject& AddObject(engine::GameObject& parent, const engine::TiledMap& map,
                                const engine::TiledObject& o);
  void AddSaved(MapArea& area, const engine::TiledMap& map,
                std::vector<const engine::TiledObject*> saved);
  void LinkExits(const PendingMap& m, const std::map<std::string, Portal*>& byName) const;
  MapArea* AreaFor(int id, const std::string& source, const std::string& what) const;

  engine::Engine& engine_;
  engine::GameObject& holder_;
  std::vector<PendingMap> maps_;
};

}  // namespace game
