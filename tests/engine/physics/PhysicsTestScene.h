#pragma once

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"
#include "testkit/Harness.h"

// Small scenes of colliders for the physics tests.
struct PhysicsTestScene {
  testkit::Harness h;

  engine::PhysicsWorld& physics() { return h.engine().physics(); }

  engine::BoxCollider& Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size = {1, 1},
                           int layer = 0) {
    auto& o = h.engine().CreateObject(name);
    o.SetPosition(pos);
    o.layer = layer;
    auto& c = o.AddComponent<engine::BoxCollider>();
    c.size = size;
    return c;
  }

  engine::CircleCollider& Circle(const std::string& name, engine::Vec2 pos, float radius,
                                 int layer = 0) {
    auto& o = h.engine().CreateObject(name);
    o.SetPosition(pos);
    o.layer = layer;
    auto& c = o.AddComponent<engine::CircleCollider>();
    c.radius = radius;
    return c;
  }

  // A tile layer with a collider; `rows` are drawn top row first, '#' a solid tile, 'o' a
  // tile with collider type None, '.' empty. The bottom row is cell row 0.
  engine::TilemapCollider& Tiles(const std::vector<std::string>& rows, int layer = 0) {
    auto& o = h.engine().CreateObject("tiles");
    o.layer = layer;
    auto& map = o.AddComponent<engine::Tilemap>();
    auto solid = std::make_shared<engine::Tile>();
    auto open = std::make_shared<engine::Tile>();
    open->colliderType = engine::TileColliderType::None;
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t x = 0; x < rows[r].size(); ++x) {
        engine::Vec2i cell{static_cast<int>(x), static_cast<int>(rows.size() - 1 - r)};
        if (rows[r][x] == '#') map.SetTile(cell, solid);
        if (rows[r][x] == 'o') map.SetTile(cell, open);
      }
    return o.AddComponent<engine::TilemapCollider>();
  }
};
