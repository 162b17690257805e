#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "game/ObjectTypeStandIns.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/MapManager.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace {

// The maps of the world tell the audio manager their music and whether they are indoors.
TEST(MapMusic, MapsChangeTheMusicAndIndoorsPlaysLower) {
  testkit::Harness h;
  auto& controller = game::CreateGameCore(h.engine());
  auto& am = game::CreateAudioManager(h.engine(), controller, ZEPH_CONTENT_DIR, nullptr);
  game::WorldOptions o;
  o.contentDir = ZEPH_CONTENT_DIR;
  o.mapId = game::MapManager::kFarmMap;
  game::World world;
  std::string error;
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  ASSERT_TRUE(game::CreateWorld(h.engine(), controller, o, world, error)) << error;
  game::SetUpNewGameCore(controller, game::GameTime{12, 0});
  h.Step(81);
  ASSERT_TRUE(h.audio().IsClipPlaying("music_farm"));
  EXPECT_FALSE(am.indoors());

  world.maps->ChangeMap(5);  // the house: the same music, lower
  h.Step(10);
  EXPECT_TRUE(am.indoors());
  EXPECT_EQ(h.engine().audio().GetFloat("Music"), -10.f);
  EXPECT_EQ(h.audio().PlayCount("music_farm"), 1);

  world.maps->ChangeMap(game::MapManager::kFarmMap);
  h.Step(10);
  EXPECT_EQ(h.engine().audio().GetFloat("Music"), 0.f);
  world.maps->ChangeMap(0);  // the town
  h.Step(81);
  EXPECT_TRUE(h.audio().IsClipPlaying("music_town_day"));
  EXPECT_FALSE(h.audio().IsClipPlaying("music_farm"));
}

}  // namespace
