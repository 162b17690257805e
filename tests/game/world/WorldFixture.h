/*
 * Gives map and movement tests two ready worlds. One is built from the shipped content through
 * CreateWorld and reached through its live player; the other is a bare engine with only a
 * GameLayers object, which a test fills with blocks and figures. Time moves by stepping the
 * harness each fixture owns. A derived map fixture picks its map and start position by passing
 * WorldOptions up to the constructor.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace worldtest {

// The new game on map 0: controller with its clock at 6:00 on day 1 and the player at the
// spawn, stepped by the harness.
class MapFixture : public ::testing::Test {
 protected:
  explicit MapFixture(game::WorldOptions options = {}) : gc(game::CreateGameCore(h.engine())) {
    options.contentDir = ZEPH_CONTENT_DIR;
    game::SetUpNewGameCore(gc);
    std::string error;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, options, world, error)) << error;
    h.Step();
  }

  game::PlayerController& player() { return *world.player; }
  game::PlayerMovement& movement() { return *world.player->movement(); }
  game::Character& character() { return *world.player->character(); }
  engine::Vec2 pos() { return world.player->gameObject().Position(); }
  void SettleStep() {
    h.RunUntil([this] { return !character().isMoving; }, 120);
  }
  // Steps once after the move, so a frame has already run at the new position before the test
  // sends input.
  void PlaceAt(engine::Vec2 at) {
    world.player->gameObject().SetPosition(at);
    h.Step();
  }

  // Must stay the first member: gc is taken from its engine in the initializer list, and reverse
  // destruction keeps that engine alive until world is gone.
  testkit::Harness h;
  game::GameController& gc;
  game::World world;
};

// Layers and hand-made colliders without a map.
class GridFixture : public ::testing::Test {
 protected:
  GridFixture() { h.engine().CreateObject("Layers").AddComponent<game::GameLayers>(); }

  // Takes a cell, not a position: cell {2, 3} puts the box's object at {2.5, 3.5}. Figure() adds
  // no half and uses its position as given.
  engine::GameObject& Block(engine::Vec2 cell, int layer, bool trigger = false) {
    engine::GameObject& o = h.engine().CreateObject("Block");
    o.layer = layer;
    o.localPosition = {cell.x + 0.5f, cell.y + 0.5f};
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.isTrigger = trigger;
    return o;
  }

  game::Character& Figure(engine::Vec2 at, int layer = 0) {
    engine::GameObject& o = h.engine().CreateObject("Figure");
    o.layer = layer;
    o.localPosition = at;
    o.AddComponent<game::CharacterAnimator>();
    auto& ch = o.AddComponent<game::Character>();
    return ch;
  }

  engine::Vec2 PosOf(const game::Character& c) const { return c.gameObject().Position(); }

  testkit::Harness h;
};

}  // namespace worldtest
