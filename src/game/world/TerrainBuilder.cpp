/*
 * Turns map objects of type "Ledge" and "Mud" into trigger areas under a parent object. Add picks
 * the kind, and TerrainArea builds the shared child with its layer and box before the specific
 * component is added.
 */
#include "game/world/TerrainBuilder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/world/GameLayers.h"
#include "game/world/Ledge.h"
#include "game/world/Mud.h"

namespace game {

namespace {

constexpr float kTerrainInset = 0.2f;

engine::GameObject& TerrainArea(engine::GameObject& parent, const engine::TiledObject& o,
                                const char* fallback, int layer) {
  engine::GameObject& obj = parent.CreateChild(o.name.empty() ? fallback : o.name);
  obj.layer = layer;
  obj.localPosition = o.Center();
  auto& box = obj.AddComponent<engine::BoxCollider>();
  // A 1 x 1 area gets a 0.8 box, 0.1 in from each edge, so standing just beside it does not touch
  // it. The lower bound keeps tiny areas positive: 0.3 gives 0.2, not 0.1.
  box.size = {std::max(o.size.x - kTerrainInset, kTerrainInset),
              std::max(o.size.y - kTerrainInset, kTerrainInset)};
  box.isTrigger = true;
  return obj;
}

void MakeLedge(engine::GameObject& parent, const engine::TiledObject& o, const std::string& where) {
  const int x = o.properties.GetInt("xDir", 0);
  const int y = o.properties.GetInt("yDir", -1);
  // (0, -1) and (1, 0) pass; (0, 0), (1, 1) and (2, 0) throw. Checked before TerrainArea runs, so
  // a bad ledge leaves no child behind.
  if (std::abs(x) + std::abs(y) != 1)
    throw engine::ContentError(where + ": ledge direction (" + std::to_string(x) + ", " +
                               std::to_string(y) + ") is not one step along an axis");
  auto& ledge = TerrainArea(parent, o, "Ledge", GameLayers::kLedgeLayer).AddComponent<Ledge>();
  ledge.xDir = x;
  ledge.yDir = y;
}

}  // namespace

bool TerrainBuilder::IsTerrainType(const std::string& type) {
  return type == "Ledge" || type == "Mud";
}

bool TerrainBuilder::Add(engine::GameObject& parent, const engine::TiledObject& o,
                         const std::string& where) {
  if (o.type == "Ledge") {
    MakeLedge(parent, o, where);
  } else if (o.type == "Mud") {
    TerrainArea(parent, o, "Mud", GameLayers::kTriggerLayer).AddComponent<Mud>();
  } else {
    // Other types create nothing; the types handled here have to match IsTerrainType.
    return false;
  }
  return true;
}

}  // namespace game
