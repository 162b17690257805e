/*
 * Turns the tile layers of a loaded map into child objects. For each one, Build sets up the
 * Tilemap's sorting and opacity, then FillTilemap writes the cells and AddCollider applies the
 * physics properties. Object layers are skipped. Bad gids and unknown physics layers end the build
 * with a ContentError.
 */
#include "engine/tiles/TiledMapBuilder.h"

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"

namespace engine {

namespace {

// One block write, so storage is sized once and rule tiles see the whole layer.
void FillTilemap(const TiledMap& map, const TiledLayer& layer, Tilemap& tilemap) {
  std::vector<std::shared_ptr<Tile>> tiles;
  tiles.reserve(layer.cells.size());
  // Empty cells push null, so the list keeps one entry per cell in the order of bounds.
  for (const TiledCell& cell : layer.cells) tiles.push_back(map.TileForGid(cell.gid));
  tilemap.SetTilesBlock(layer.bounds, tiles);
  const BoundsInt& b = layer.bounds;
  for (int y = b.yMin(); y < b.yMax(); ++y)
    for (int x = b.xMin(); x < b.xMax(); ++x) {
      const TiledCell& cell = layer.CellAt({x, y});
      // The block write carries only tiles, so flips follow in a second pass.
      if (cell.flip != TileFlip::None) tilemap.SetFlip({x, y}, cell.flip);
    }
}

void AddCollider(const TiledMap& map, const TiledLayer& layer, GameObject& child) {
  const TiledProperties& p = layer.properties;
  // Handled before the collider check, so a layer can set its object's physics layer without
  // asking for a collider.
  if (p.Has("physicsLayer")) {
    std::string name = p.GetString("physicsLayer");
    int index = child.engine().physics().NameToLayer(name);
    if (index < 0)
      throw ContentError(map.source + ": layer \"" + layer.name + "\": unknown physics layer \"" +
                         name + "\"");
    child.layer = index;
  }
  if (!p.GetBool("collider")) return;
  auto& collider = child.AddComponent<TilemapCollider>();
  collider.isTrigger = p.GetBool("trigger");
  collider.solidProperty = p.GetString("solidProperty");
}

}  // namespace

std::vector<Tilemap*> TiledMapBuilder::Build(const TiledMap& map, GameObject& parent) {
  std::vector<Tilemap*> made;
  int order = 0;
  for (const TiledLayer& layer : map.layers) {
    if (layer.kind != TiledLayer::Kind::Tiles) continue;
    GameObject& child = parent.CreateChild(layer.name);
    auto& tilemap = child.AddComponent<Tilemap>();
    tilemap.sortingLayerName = layer.properties.GetString("sortingLayer", "Default");
    // The order advances for tile layers only, even when a property overrides it: tile, object,
    // tile gives 0 and 1.
    tilemap.sortingOrder = layer.properties.GetInt("sortingOrder", order);
    tilemap.color.a = layer.opacity;
    FillTilemap(map, layer, tilemap);
    if (!layer.visible) tilemap.SetEnabled(false);
    AddCollider(map, layer, child);
    made.push_back(&tilemap);
    ++order;
  }
  return made;
}

}  // namespace engine
