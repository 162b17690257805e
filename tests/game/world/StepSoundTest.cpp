#include <gtest/gtest.h>

#include "game/ObjectTypeStandIns.h"
#include "game/audio/AudioSetup.h"
#include "game/core/GameCore.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

// A player walking on map 0 is heard: one step sound per grid step, and the map's music.
TEST(StepSound, EachGridStepPlaysAStepAndTheMapPlaysItsMusic) {
  testkit::Harness h;
  auto& controller = game::CreateGameCore(h.engine());
  game::CreateAudioManager(h.engine(), controller, ZEPH_CONTENT_DIR, nullptr);
  game::WorldOptions o;
  o.contentDir = ZEPH_CONTENT_DIR;
  game::World world;
  std::string error;
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  ASSERT_TRUE(game::CreateWorld(h.engine(), controller, o, world, error)) << error;
  game::SetUpNewGameCore(controller);
  h.Step(41);  // the music fades in through the audio manager
  EXPECT_EQ(h.audio().PlayCount("music_town_day"), 1);
  h.Hold(engine::Key::Right, 60);
  h.Step(20);
  EXPECT_EQ(h.audio().PlayCount("step_grass"), 5);
}
