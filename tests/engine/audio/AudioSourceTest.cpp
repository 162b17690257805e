/*
 * Plays clips through an AudioSource on a headless device and follows them by stepping the engine
 * frame by frame. A step is 1/60 second, so the half-second clip lasts 30 steps. The source tells
 * whether it is playing and at what time, while the device tells which voices really run, and the
 * tests compare the two.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/headless/HeadlessAudio.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

struct Sources : ::testing::Test {
  testkit::Harness h;
  platform::HeadlessAudio device{h.engine()};
  GameObject& obj = h.engine().CreateObject("speaker");
  AudioSource* src = nullptr;
  void SetUp() override {
    h.engine().audio().SetBackend(&device);
    device.SetClipLength("rooster", 0.5f);  // 30 frames
    src = &obj.AddComponent<AudioSource>();
    src->clip = "rooster";
  }
  // Takes the device away from the audio system before the fixture's members go: device is
  // declared after h, so it is destroyed first.
  void TearDown() override { h.engine().audio().SetBackend(nullptr); }
};

}  // namespace

TEST_F(Sources, NonLoopingClipEndsOnItsFrame) {
  h.Step();
  src->Play();
  // After 29 steps the clip is at 29/60 s; the next one reaches 30/60 = 0.5 s, its end.
  h.Step(29);
  EXPECT_TRUE(src->IsPlaying());
  EXPECT_NEAR(src->time(), 29 / 60.f, 1e-4f);
  h.Step();
  EXPECT_FALSE(src->IsPlaying());
  EXPECT_FALSE(device.IsClipPlaying("rooster"));
}

TEST_F(Sources, LoopingClipWrapsItsTime) {
  src->loop = true;
  src->group = "Music";
  src->Play();
  h.Step(45);
  EXPECT_TRUE(src->IsPlaying());
  // 45 steps are 0.75 s, and less one clip length of 0.5 s that leaves 0.25 s.
  EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
  // Wrapping goes on with the same voice, so the device has one start on record.
  ASSERT_EQ(device.played().size(), 1u);
  EXPECT_TRUE(device.played()[0].loop);
  EXPECT_EQ(device.played()[0].group, "Music");
}

TEST_F(Sources, PauseHoldsTheTimeAndUnPauseGoesOn) {
  src->Play();
  h.Step(10);
  src->Pause();
  EXPECT_FALSE(src->IsPlaying());
  // Far longer than the clip, so it would have ended if the pause did not hold its time.
  h.Step(100);
  src->UnPause();
  EXPECT_TRUE(src->IsPlaying());
  EXPECT_NEAR(src->time(), 10 / 60.f, 1e-4f);
  h.Step(20);
  EXPECT_FALSE(src->IsPlaying());  // 10 + 20 frames = the clip's length
}

TEST_F(Sources, HidingOrDestroyingStopsEverythingItPlays) {
  src->loop = true;
  src->Play();
  src->PlayOneShot("chime");
  EXPECT_EQ(device.PlayingVoices().size(), 2u);
  obj.SetActive(false);
  EXPECT_TRUE(device.PlayingVoices().empty());
  obj.SetActive(true);
  src->Play();
  h.engine().Destroy(obj);
  // The voices are counted after a step. The clip loops, so it cannot have ended by itself.
  h.Step();
  EXPECT_TRUE(device.PlayingVoices().empty());
}

TEST_F(Sources, PlayOnAwakePlaysWhenShown) {
  auto& other = h.engine().CreateObject("radio");
  // Hidden before the component is added, so that clip and playOnAwake can be set before it wakes.
  other.SetActive(false);
  auto* radio = &other.AddComponent<AudioSource>();
  radio->clip = "tune";
  radio->playOnAwake = true;
  EXPECT_EQ(device.PlayCount("tune"), 0);
  other.SetActive(true);
  EXPECT_EQ(device.PlayCount("tune"), 1);
  EXPECT_TRUE(radio->IsPlaying());
}

TEST_F(Sources, SetTimeStartsThere) {
  src->SetTime(0.25f);
  src->Play();
  EXPECT_NEAR(src->time(), 0.25f, 1e-4f);
  // 0.25 s plus 15 steps of 1/60 s is 0.5 s, the clip's end.
  h.Step(15);
  EXPECT_FALSE(src->IsPlaying());
  src->Play();  // a fresh play starts at 0 again
  EXPECT_NEAR(src->time(), 0.f, 1e-4f);
}

TEST_F(Sources, VolumeChangeReachesThePlayingVoice) {
  h.engine().audio().SetFloat("SFX", -6.0206f);
  src->Play();
  src->SetVolume(0.5f);
  ASSERT_EQ(device.PlayingVoices().size(), 1u);
  // -6.0206 dB halves the group and the source's own volume halves it again: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(device.VoiceVolume(device.PlayingVoices()[0]), 0.25f, 1e-4f);
}

TEST_F(Sources, MissingClipPlaysNothing) {
  device.SetMissing("rooster");
  src->Play();
  EXPECT_FALSE(src->IsPlaying());
  EXPECT_TRUE(device.played().empty());
}
