/*
 * Checks that the clock switches three kinds of night light: the house windows on map 0, the town
 * lamps on map 2 and the player's own light. Each test sets a time with SetClockTime, steps a
 * frame so the scene can follow, and then reads the active flags. The lamp test builds its own
 * world because it needs a map other than the fixture's.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Lamp.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameCore.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/NightWindows.h"

namespace {

using worldtest::MapFixture;

// Looks at direct children only and returns the first match, or null when there is none, which the
// caller must check before use.
game::NightWindows* WindowsOf(engine::GameObject& area) {
  for (auto& child : area.children()) {
    if (auto* w = child->GetComponent<game::NightWindows>()) return w;
  }
  return nullptr;
}

// The house on map 0 has two window tiles: each gets its lit window, by the clock.
TEST_F(MapFixture, HouseWindowsGlowFrom21To0630) {
  game::NightWindows* windows = WindowsOf(world.map->gameObject());
  ASSERT_NE(windows, nullptr);
  ASSERT_EQ(windows->glows.size(), 2u);
  struct Case {
    int hour, minute;
    bool lit;
  };
  // The lit span crosses midnight, including 21:00 but not 6:30. The pairs 20:55/21:00 and
  // 6:25/6:30 pin both edges, and 0:00 catches a check that only asks for a time after 21:00.
  for (Case c : {Case{20, 55, false}, Case{21, 0, true}, Case{23, 0, true}, Case{0, 0, true},
                 Case{6, 25, true}, Case{6, 30, false}, Case{12, 0, false}}) {
    game::SetClockTime(gc, {c.hour, c.minute});
    h.Step();
    for (auto& glow : windows->glows) {
      EXPECT_EQ(glow->activeSelf(), c.lit) << c.hour << ":" << c.minute;
      // Sprite and lamp are checked in the dark cases too: the clock changes only whether the
      // object is active, not what it is made of.
      EXPECT_EQ(glow->GetComponent<engine::SpriteRenderer>()->sprite(), "window_lit");
      EXPECT_TRUE(glow->GetComponent<engine::Lamp>());
    }
  }
}

// A town lamp is a post that stands all day (and blocks the way) with a light over it.
TEST(TownLamps, StandOnSolidPostsWhoseLightsTheClockSwitches) {
  testkit::Harness h;
  game::GameController& gc = game::CreateGameCore(h.engine());
  game::SetUpNewGameCore(gc);
  game::World world;
  game::WorldOptions o;
  o.contentDir = ZEPH_CONTENT_DIR;
  o.mapId = 2;
  std::string error;
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  ASSERT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
  h.Step();
  engine::GameObject& town = world.map->gameObject();
  int posts = 0;
  for (auto& child : town.children()) {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    if (child->name.rfind("TownLamp", 0) != 0) continue;
    ++posts;
    // The post keeps its unlit sprite; the lit picture belongs to a separate object under
    // lightParent.
    EXPECT_EQ(child->GetComponent<engine::SpriteRenderer>()->sprite(), "lamp_post_off");
    const engine::Vec2 at = child->Position();
    EXPECT_TRUE(
        h.engine().physics().OverlapCircle(at, 0.2f, game::GameLayers::i->solidObjectsLayer))
        << child->name;
  }
  // The loop skips children with other names, so without this count a map with no matching posts
  // would pass.
  EXPECT_EQ(posts, 3);
  ASSERT_TRUE(world.map->lightParent);
  game::SetClockTime(gc, {23, 0});
  h.Step();
  for (auto& light : world.map->lightParent->children()) {
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(light->GetComponent<engine::SpriteRenderer>()->sprite(), "lamp_post_on");
  }
  game::SetClockTime(gc, {12, 0});
  h.Step();
  for (auto& light : world.map->lightParent->children()) EXPECT_FALSE(light->activeSelf());
}

// A game that starts at night shows the player's light, as the 21:00 tick would have.
TEST_F(MapFixture, PlayerLightIsShownWhenTheClockIsSetAtNight) {
  engine::GameObject& light = player().playerLight->gameObject();
  game::SetClockTime(gc, {23, 0});
  h.Step();
  EXPECT_TRUE(light.activeSelf());
  // The object's active flag and the component's enabled flag are separate, and the light needs
  // both to show.
  EXPECT_TRUE(player().playerLight->enabled());
  game::SetClockTime(gc, {12, 0});
  h.Step();
  EXPECT_FALSE(light.activeSelf());
}

}  // namespace
