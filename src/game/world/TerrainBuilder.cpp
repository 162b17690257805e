/*
 * Turns a map's ledges and mud into trigger areas, each with the component that acts on the
 * player. Registering hands the factories to the templates, and both factories share one helper
 * for name, layer and collider.
 */
#include "game/world/TerrainBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/world/GameLayers.h"
#include "game/world/Ledge.h"
#include "game/world/Mud.h"

namespace game {

namespace {

constexpr float kTerrainInset = 0.2f;

void TerrainArea(engine::GameObject& o, const engine::DataNode& c, const char* name, int layer) {
  o.name = name;
  o.layer = layer;
  auto& box = o.AddComponent<engine::BoxCollider>();
  const float w = c.GetFloat("width", 1.f), h = c.GetFloat("height", 1.f);
  // Inset so the area doesn't touch the neighbouring cells: width 3 gives 2.8, while 0.3 gives the
  // minimum of 0.2 and not 0.1.
  box.size = {std::max(w - kTerrainInset, kTerrainInset),
              std::max(h - kTerrainInset, kTerrainInset)};
  box.isTrigger = true;
}

void MakeLedge(engine::GameObject& o, const engine::DataNode& c) {
  const int x = c.GetInt("xDir", 0);
  const int y = c.GetInt("yDir", -1);
  // Accepts one unit along one axis: (0, -1) and (1, 0) pass, while (0, 0), (1, 1) and (2, 0)
  // fail.
  if (std::abs(x) + std::abs(y) != 1)
    c.Fail("ledge direction (" + std::to_string(x) + ", " + std::to_string(y) +
           ") is not one step along an axis");
  TerrainArea(o, c, "Ledge", GameLayers::kLedgeLayer);
  auto& ledge = o.AddComponent<Ledge>();
  ledge.xDir = x;
  ledge.yDir = y;
}

void MakeMud(engine::GameObject& o, const engine::DataNode& c) {
  TerrainArea(o, c, "Mud", GameLayers::kTriggerLayer);
  o.AddComponent<Mud>();
}

}  // namespace

void TerrainBuilder::Register(engine::Templates& templates) {
  templates.Register("Ledge", {"xDir", "yDir", "width", "height"}, MakeLedge);
  templates.Register("Mud", {"width", "height"}, MakeMud);
}

}  // namespace game
