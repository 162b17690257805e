/*
 * Gives battle tests the real species and moves together with a battle that runs on a test
 * harness. Species, moves and monsters come from one database shared by the tests, while each test
 * gets its own harness and driver.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/HeadlessBattle.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace battletest {

// The game's own species and moves, battles run through the headless driver.
class BattleFixture : public ::testing::Test {
 protected:
  static game::ZephletDatabase& Db() {
    // Loaded on first use and kept until the program ends, so the references handed out by Species
    // and MoveNamed stay valid across tests.
    static game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
    return db;
  }
  static const game::ZephletBase& Species(const char* name) {
    const game::ZephletBase* s = Db().FindSpecies(name);
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  static const game::MoveBase& MoveNamed(const char* name) {
    const game::MoveBase* m = Db().Moves().FindByName(name);
    EXPECT_NE(m, nullptr) << name;
    return *m;
  }
  game::Zephlet Mon(const char* species, int level) {
    // A new generator with a fixed seed on each call: the same species and level draw the same
    // random numbers, whatever was created before.
    engine::SeededRandom r(7);
    return game::Zephlet::Create(Species(species), level, r);
  }

  game::BattleSystem& Battle() { return driver.battle(); }
  // Over the result's list or the battle's own lines.
  template <typename Lines>
  static bool Saw(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Position of the first matching line, or -1, so that two messages can be compared for order.
  template <typename Lines>
  static int IndexOf(const Lines& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
  }

  // h is declared before driver because the driver is built from its engine.
  testkit::Harness h;
  game::HeadlessBattle driver{h.engine(), Db().Moves().FallbackMove()};
  game::FirstMoveAgent first;
};

}  // namespace battletest
