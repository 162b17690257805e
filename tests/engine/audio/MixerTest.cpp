/*
 * Checks the decibel conversions and how the mixer combines levels into the volume a voice gets.
 * Voices are started on the audio system, group levels are set in decibels, and the result is read
 * back from the headless device. A voice ends up with its own volume times its group's gain times
 * Master's. The last test takes the device away and shows what still works.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "platform/headless/HeadlessAudio.h"
#include "testkit/Harness.h"

using namespace engine;

TEST(Decibels, ConversionTable) {
  struct Case {
    // Amplitude rule: 20 dB is a factor of 10, so -40 dB is 0.01, and 6.0206 dB is a factor of 2.
    float dB, linear;
  } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}};
  for (const auto& c : cases) {
    EXPECT_NEAR(DecibelsToLinear(c.dB), c.linear, 1e-4f) << c.dB;
    EXPECT_NEAR(LinearToDecibels(c.linear), c.dB, 1e-3f) << c.linear;
  }
  EXPECT_EQ(DecibelsToLinear(-80), 0.f);  // the floor is silence, not 1e-4
  EXPECT_EQ(DecibelsToLinear(-200), 0.f);
  EXPECT_EQ(DecibelsToLinear(NAN), 0.f);
  EXPECT_EQ(LinearToDecibels(0), -80.f);
  // By the formula 1e-9 would be -180 dB, so the result stops at the floor.
  EXPECT_EQ(LinearToDecibels(1e-9f), -80.f);
}

namespace {

struct Mixer : ::testing::Test {
  testkit::Harness h;
  platform::HeadlessAudio device{h.engine()};
  AudioSystem& audio = h.engine().audio();
  void SetUp() override { audio.SetBackend(&device); }
  // The device goes before the harness, so the audio system must let go of it first.
  void TearDown() override { audio.SetBackend(nullptr); }
};

}  // namespace

TEST_F(Mixer, VoiceVolumeIsItsOwnTimesGroupTimesMaster) {
  int music = audio.Play("theme", "Music", true, 0.5f);
  int sfx = audio.PlayOneShot("chime", "SFX", 1.f);
  // Started voices have ids above 0; Play returns 0 when nothing was started.
  ASSERT_GT(music, 0);
  ASSERT_GT(sfx, 0);
  ASSERT_TRUE(audio.SetFloat("Music", -6.0206f));
  ASSERT_TRUE(audio.SetFloat("Master", -20));
  // Own 0.5, Music 0.5 and Master 0.1 give 0.025. The chime's group is still at 0 dB, so only
  // Master lowers it.
  EXPECT_NEAR(device.VoiceVolume(music), 0.5f * 0.5f * 0.1f, 1e-4f);
  EXPECT_NEAR(device.VoiceVolume(sfx), 0.1f, 1e-4f);
  EXPECT_NEAR(audio.GroupGain("Music"), 0.05f, 1e-4f);
  // A voice started now gets the current levels at once.
  int later = audio.Play("theme2", "Music", false, 1.f);
  EXPECT_NEAR(device.Record(later)->volume, 0.05f, 1e-4f);
  audio.SetVolume(music, 1.f);
  // The group levels still apply after the change: 1 * 0.5 * 0.1 = 0.05.
  EXPECT_NEAR(device.VoiceVolume(music), 0.05f, 1e-4f);
}

TEST_F(Mixer, MasterAtFloorSilencesEverythingAndComesBack) {
  int v = audio.Play("theme", "Music", true, 1.f);
  audio.SetFloat("Master", -80);
  // Exactly 0, because the floor converts to silence and a product with 0 stays 0.
  EXPECT_EQ(device.VoiceVolume(v), 0.f);
  EXPECT_TRUE(audio.IsPlaying(v));  // muted, still running
  audio.SetFloat("Master", 0);
  EXPECT_NEAR(device.VoiceVolume(v), 1.f, 1e-5f);
}

TEST_F(Mixer, LevelsAreClampedAndUnknownGroupsRefused) {
  EXPECT_TRUE(audio.SetFloat("SFX", -500));
  EXPECT_EQ(audio.GetFloat("SFX"), -80.f);
  EXPECT_TRUE(audio.SetFloat("SFX", 90));
  EXPECT_EQ(audio.GetFloat("SFX"), 20.f);
  EXPECT_FALSE(audio.SetFloat("Voices", -3));
  EXPECT_FALSE(audio.SetFloat("Music", NAN));
  float dB = 1;
  EXPECT_FALSE(audio.GetFloat("Voices", dB));
  // A failed read leaves the caller's value as it was.
  EXPECT_EQ(dB, 1.f);
  // Three calls are refused in this test, yet only two errors are recorded.
  EXPECT_EQ(h.errors().size(), 2u);
}

TEST(MixerWithoutDevice, EverythingIsSilentAndHarmless) {
  testkit::Harness h;
  AudioSystem& audio = h.engine().audio();
  audio.SetBackend(nullptr);  // the harness records sound; this test has no device at all
  EXPECT_EQ(audio.Play("theme", "Music", true, 1), 0);
  // 0 stands for no voice, and asking about it or stopping it is allowed.
  EXPECT_FALSE(audio.IsPlaying(0));
  audio.Stop(0);
  EXPECT_TRUE(audio.SetFloat("Music", -10));
  // Levels are kept by the audio system itself, so they can be set and read without a device.
  EXPECT_EQ(audio.GetFloat("Music"), -10.f);
  EXPECT_EQ(audio.ClipLength("theme"), 0.f);
}
