/*
 * Installs the core, audio and world parts together and changes maps, checking that each map's
 * music and indoor flag reach the audio manager. Levels and clips are read after a counted number
 * of frames, since fades move one decibel a frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "game/ObjectTypeStandIns.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/world/MapManager.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace {

// The maps of the world tell the audio manager their music and whether they are indoors.
TEST(MapMusic, MapsChangeTheMusicAndIndoorsPlaysLower) {
  testkit::Harness h;
  game::PartContext parts(h.engine());
  parts.contentDir = ZEPH_CONTENT_DIR;
  parts.mapId = game::MapManager::kFarmMap;
  // Done before the parts are installed, so the map's objects have declared types when the world
  // is built.
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  ASSERT_TRUE(game::InstallParts(
      parts,
      {{"core", game::InstallCore}, {"audio", game::InstallAudio}, {"world", game::InstallWorld}}))
      << parts.error;
  // The manager and the map manager exist only after a successful install, hence the assertion
  // before they are used.
  game::AudioManager& am = *game::AudioManager::am;
  game::MapManager* maps = parts.maps;
  game::SetUpNewGameCore(*parts.controller, game::GameTime{12, 0});
  // One frame more than the 80 a full music change takes.
  h.Step(81);
  ASSERT_TRUE(h.audio().IsClipPlaying("music_farm"));
  EXPECT_FALSE(am.indoors());

  maps->ChangeMap(5);  // the house: the same music, lower
  // Ten frames cover the ten decibels between the outdoor and indoor levels. The play count of 1
  // shows that the farm music was lowered, not restarted.
  h.Step(10);
  EXPECT_TRUE(am.indoors());
  EXPECT_EQ(h.engine().audio().GetFloat("Music"), -10.f);
  EXPECT_EQ(h.audio().PlayCount("music_farm"), 1);

  maps->ChangeMap(game::MapManager::kFarmMap);
  h.Step(10);
  EXPECT_EQ(h.engine().audio().GetFloat("Music"), 0.f);
  maps->ChangeMap(0);  // the town
  h.Step(81);
  EXPECT_TRUE(h.audio().IsClipPlaying("music_town_day"));
  EXPECT_FALSE(h.audio().IsClipPlaying("music_farm"));
}

}  // namespace
