/*
 * Checks how stored player settings become values the game can use. Load reads the plain store,
 * writes defaults on a first start and holds each number inside its range; ApplyToMixer then
 * passes the volumes to the audio groups.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/store/PlainStore.h"
#include "game/core/PlayerSettings.h"
#include "testkit/Harness.h"

namespace {

using game::PlayerSettings;

TEST(PlayerSettings, AFirstStartWritesTheDefaults) {
  engine::PlainStore plain = engine::PlainStore::InMemory();
  const PlayerSettings s = PlayerSettings::Load(plain);
  // A stored 0 means sound on; 1 turns it off.
  EXPECT_EQ(plain.GetInt("Sound"), 0);
  EXPECT_EQ(plain.GetFloat("Music"), 0.f);
  EXPECT_EQ(plain.GetFloat("SFX"), -10.f);
  EXPECT_EQ(plain.GetFloat("BSpeed"), 1.f);
  EXPECT_TRUE(s.soundOn);
  EXPECT_EQ(s.moveState, 0);
  EXPECT_EQ(s.LettersPerSecond(), 100) << "the slider's normal 60 runs at the slowest speed";
}

// What the store holds, and what the game makes of it: nothing divides by zero, no volume
// leaves the mixer's range, no text types slower or faster than it can be read.
struct Stored {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  float battleSpeed;
  int textSpeed;
  float music;
  float expectSpeed;
  int expectLetters;
  float expectMusic;
};

class StoredSettings : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredSettings, AreHeldInsideTheirRanges) {
  const Stored& c = GetParam();
  engine::PlainStore plain = engine::PlainStore::InMemory();
  plain.SetInt("Sound", 0);
  plain.SetFloat("BSpeed", c.battleSpeed);
  plain.SetInt("TSpeed", c.textSpeed);
  plain.SetFloat("Music", c.music);
  const PlayerSettings s = PlayerSettings::Load(plain);
  // Speed is held between 0.5 and 3: both 0 and -2 give 0.5, and 1e9 gives 3. Letters stay between
  // 100 and 150, so 99 gives 100 and 1000 gives 150. Music stays between -80 and 0, so -90 gives
  // -80 and 30 gives 0.
  EXPECT_FLOAT_EQ(s.battleSpeed, c.expectSpeed);
  EXPECT_TRUE(std::isfinite(s.SpeedMultiplier()));
  EXPECT_EQ(s.LettersPerSecond(), c.expectLetters);
  EXPECT_FLOAT_EQ(s.music, c.expectMusic);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSettings,
                         ::testing::Values(Stored{"Normal", 1, 120, -5, 1, 120, -5},
                                           Stored{"ZeroSpeed", 0, 60, 0, 0.5f, 100, 0},
                                           Stored{"NegativeSpeed", -2, 99, -90, 0.5f, 100, -80},
                                           Stored{"Huge", 1e9f, 1000, 30, 3, 150, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSettings, SoundOffSilencesTheMasterGroupOnly) {
  testkit::Harness h;
  engine::PlainStore& plain = h.plainStore();
  plain.SetInt("Sound", 1);
  plain.SetFloat("Music", -12);
  plain.SetFloat("SFX", -3);
  PlayerSettings::Load(plain).ApplyToMixer(h.engine().audio());
  // Only the master group drops to the lowest volume. Music and effects keep their own levels, so
  // the player's choices are not lost while sound is off.
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat("Master"), -80);
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat("Music"), -12);
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat("SFX"), -3);
}

}  // namespace
