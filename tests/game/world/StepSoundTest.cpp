#include <gtest/gtest.h>

#include "game/ObjectTypeStandIns.h"
#include "game/audio/AudioSetup.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

// A player walking on map 0 is heard: one step sound per grid step, and the map's music.
TEST(StepSound, EachGridStepPlaysAStepAndTheMapPlaysItsMusic) {
  testkit::Harness h;
  game::PartContext parts(h.engine());
  parts.contentDir = ZEPH_CONTENT_DIR;
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  ASSERT_TRUE(game::InstallParts(
      parts,
      {{"core", game::InstallCore}, {"audio", game::InstallAudio}, {"world", game::InstallWorld}}))
      << parts.error;
  game::SetUpNewGameCore(*parts.controller);
  h.Step(41);  // the music fades in through the audio manager
  EXPECT_EQ(h.audio().PlayCount("music_town_day"), 1);
  h.Hold(engine::Key::Right, 60);
  h.Step(20);
  EXPECT_EQ(h.audio().PlayCount("step_grass"), 5);
}
