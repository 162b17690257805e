/*
 * Steps an audio manager through a test harness frame by frame and checks mixer levels in
 * decibels, the clips that sound and the voices' volumes. A music change fades the Music level
 * down, swaps the clip at the bottom and fades back up, all in the coroutine audioCo, so most
 * tests first let that coroutine run out and then count frames. Sound effects go through two
 * sources in turn. Clips with a night version play it as a second voice beside the theme, switched
 * by the game clock that the tests move by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "testkit/Harness.h"

namespace {

// The manager also knows these clips by number: the tests below show kTown as 0 and kRoute as 1.
// kNight is the night layer of kTown and kRouteNight that of kRoute, while kBattle has none.
constexpr const char* kTown = "music_town_day";
constexpr const char* kRoute = "music_route";
constexpr const char* kNight = "music_moonlit";
constexpr const char* kRouteNight = "music_route_night";
constexpr const char* kBattle = "music_battle_wild";

class AudioManagerTest : public ::testing::Test {
 protected:
  // The manager needs the controller, so gc is created first. Clip lengths are read from the
  // content's audio folder before any test starts a clip.
  AudioManagerTest()
      : gc(game::CreateGameCore(h.engine())),
        am(game::CreateAudioManager(h.engine(), gc, ZEPH_CONTENT_DIR, &h.plainStore())) {
    h.audio().ReadClipLengths(std::string(ZEPH_CONTENT_DIR) + "/audio");
  }
  // Mixer levels in decibels: 0 is full level, and -80 is where the tests expect silence.
  float Music() { return h.engine().audio().GetFloat("Music"); }
  float Master() { return h.engine().audio().GetFloat("Master"); }
  // Starts clip and lets its change run out.
  void Settle(const std::string& clip) {
    // A full change takes about 80 frames, 40 down and 40 up, so the limit of 200 leaves room and
    // a stuck fade fails here instead of hanging.
    am.SetAudio(clip);
    ASSERT_TRUE(h.RunUntil([this] { return !am.audioCo.IsRunning(); }, 200));
  }
  // The first playing voice with that clip, or 0 if there is none, so callers that need a real
  // voice check for 0 first.
  int VoiceOf(const std::string& clip) {
    for (int v : h.audio().PlayingVoices())
      if (h.audio().Record(v)->clip == clip) return v;
    return 0;
  }
  // Asks the clock for a time break before each frame until it shows exactly the given time. The
  // comparison is for equality, so a time the clock jumps over, or one already behind it, runs
  // into the 400 frame limit and fails the assertion.
  void TickTo(game::GameTime time) {
    for (int i = 0; i < 400 && !(gc.clock.gameTime == time); ++i) {
      gc.clock.doesTimeBreak = true;
      h.Step();
    }
    ASSERT_EQ(gc.clock.gameTime, time);
  }

  // Declaration order matters: gc and am are initialised from h.engine(), so h has to come first,
  // and am takes gc.
  testkit::Harness h;
  game::GameController& gc;
  game::AudioManager& am;
};

// Traces one change frame by frame. SetAudio makes the first step itself (-1), 39 frames reach -40
// with the old clip still playing, and the 40th frame swaps the clip and already rises to -39.
// Another 39 frames reach 0, and the coroutine needs one more frame to finish.
TEST_F(AudioManagerTest, AChangeFadesDownFortyFramesSwitchesAndFadesBackUp) {
  Settle(kTown);
  ASSERT_TRUE(h.audio().IsClipPlaying(kTown));
  ASSERT_EQ(Music(), 0.f);
  am.SetAudio(kRoute);
  EXPECT_EQ(Music(), -1.f);  // the first step comes at once
  h.Step(39);
  EXPECT_EQ(Music(), -40.f);
  EXPECT_TRUE(h.audio().IsClipPlaying(kTown));
  EXPECT_EQ(h.audio().PlayCount(kRoute), 0);
  h.Step();
  EXPECT_TRUE(h.audio().IsClipPlaying(kRoute));
  EXPECT_FALSE(h.audio().IsClipPlaying(kTown));
  EXPECT_EQ(Music(), -39.f);
  h.Step(39);
  EXPECT_EQ(Music(), 0.f);
  h.Step();
  EXPECT_FALSE(am.audioCo.IsRunning());
  // The manager's number for kRoute.
  EXPECT_EQ(am.currMusic, 1);
}

// Asks for the same clip in three situations: while its fade is running, once it plays, and by
// number instead of name. One start in total shows that none of them restarted it, and the idle
// coroutine after 100 frames shows that no needless fade was left running.
TEST_F(AudioManagerTest, TheSameClipIsNeverStartedAgain) {
  am.SetAudio(kTown);
  h.Step(10);
  am.SetAudio(kTown);  // on its way in
  ASSERT_TRUE(h.RunUntil([this] { return !am.audioCo.IsRunning(); }, 200));
  am.SetAudio(kTown);  // playing
  am.SetAudio(0);      // the same clip by its number
  h.Step(100);
  EXPECT_EQ(h.audio().PlayCount(kTown), 1);
  EXPECT_FALSE(am.audioCo.IsRunning());
  EXPECT_EQ(Music(), 0.f);
}

TEST_F(AudioManagerTest, TheMusicSettingIsWhereAFadeEndsAndIndoorsTenBelow) {
  // Stored before the change starts, so the fade up ends at -12 instead of 0.
  h.plainStore().SetFloat("Music", -12);
  Settle(kTown);
  EXPECT_EQ(Music(), -12.f);
  // The indoor target is -12 - 10 = -22. The call steps to -13, eight frames give -21 and the
  // ninth -22; the 20 frames after that check that the level stops there.
  am.ToggleIndoorOutdoor(true);  // a step at once, then one a frame
  EXPECT_EQ(Music(), -13.f);
  h.Step(8);
  EXPECT_EQ(Music(), -21.f);
  h.Step();
  EXPECT_EQ(Music(), -22.f);
  h.Step(20);
  EXPECT_EQ(Music(), -22.f);
  am.ToggleIndoorOutdoor(false);
  // The way back needs ten steps, from -22 to -12, and the level must not pass the stored setting.
  h.Step(10);
  EXPECT_EQ(Music(), -12.f);
}

// Going indoors while a change runs: the change ends on the indoor level, with its new clip.
TEST_F(AudioManagerTest, IndoorsDuringAChangeKeepsTheChange) {
  // The second call arrives while the fade to kRoute is running. The new target must be taken over
  // without cancelling the clip swap, so the end level is 0 - 10 = -10 with kRoute playing.
  Settle(kTown);
  am.SetAudio(kRoute);
  am.ToggleIndoorOutdoor(true);
  ASSERT_TRUE(h.RunUntil([this] { return !am.audioCo.IsRunning(); }, 200));
  EXPECT_TRUE(h.audio().IsClipPlaying(kRoute));
  EXPECT_EQ(Music(), -10.f);
}

TEST_F(AudioManagerTest, SoundOffSilencesAndOnBringsThePlacesMusic) {
  Settle(kTown);
  am.ToggleSound(false);
  EXPECT_EQ(Master(), -80.f);
  // Clears what Settle recorded, so that the empty list below speaks only for calls made while the
  // sound was off.
  h.audio().ClearRecords();
  am.PlaySound(2, false);
  am.PlayHitWithToolSound(1);
  // Not heard now, but remembered: turning the sound on starts kRoute, not the town music that
  // played before.
  am.SetAudio(kRoute);
  h.Step(100);
  EXPECT_TRUE(h.audio().played().empty());
  am.ToggleSound(true);
  EXPECT_EQ(Master(), 0.f);
  EXPECT_TRUE(h.audio().IsClipPlaying(kRoute));
  EXPECT_FALSE(h.audio().IsClipPlaying(kTown));
}

TEST_F(AudioManagerTest, TheStoredSoundSwitchIsAppliedAtTheStart) {
  // A stored 1 means the sound is off, as the -80 on Master and the false soundOn() below show.
  h.plainStore().SetInt("Sound", 1);
  h.plainStore().SetFloat("SFX", -20);
  am.SetSoundOnStart();
  EXPECT_EQ(Master(), -80.f);
  EXPECT_EQ(h.engine().audio().GetFloat("SFX"), -20.f);
  EXPECT_FALSE(am.soundOn());
}

TEST_F(AudioManagerTest, SoundsByNumberAlternateBetweenTwoSources) {
  struct Case {
    int number;
    const char* clip;
  };
  for (const Case& c : {Case{2, "menu_open"}, Case{3, "watch_close"}, Case{5, "watch_open"},
                        Case{6, "watering"}, Case{8, "chest_lid"}}) {
    // With the records cleared and the sources stopped in each round, index 0 is the clip of this
    // number alone.
    h.audio().ClearRecords();
    am.PlaySound(c.number, false);
    ASSERT_EQ(h.audio().played().size(), 1u) << c.number;
    EXPECT_EQ(h.audio().played()[0].clip, c.clip);
    EXPECT_EQ(h.audio().played()[0].group, "SFX");
    am.StopSound();
  }
  // The looping sound has to keep playing while the next one starts, which works only if the two
  // calls use different sources. StopSound then has to silence both.
  am.PlaySound(6, true);  // watering, looping
  am.PlaySound(8, false);
  EXPECT_TRUE(h.audio().IsClipPlaying("watering"));  // the second went to the other source
  EXPECT_TRUE(h.audio().IsClipPlaying("chest_lid"));
  am.StopSound();
  EXPECT_FALSE(h.audio().IsClipPlaying("watering"));
  EXPECT_FALSE(h.audio().IsClipPlaying("chest_lid"));
  h.audio().ClearRecords();
  // Numbers past the end and below zero are ignored without a sound.
  am.PlaySound(99, false);
  am.PlaySound(-1, false);
  EXPECT_TRUE(h.audio().played().empty());
}

TEST_F(AudioManagerTest, AToolHitNeverLoops) {
  am.PlaySound(6, true);
  h.audio().ClearRecords();
  // Sets the loop flag on both sources by hand. As sounds alternate between them, two hits use
  // each source once, so each has to clear the flag left on it.
  am.soundSource->loop = true;
  am.soundSource2->loop = true;
  am.PlayHitWithToolSound(1);
  am.PlayHitWithToolSound(2);
  ASSERT_EQ(h.audio().played().size(), 2u);
  EXPECT_EQ(h.audio().played()[0].clip, "hammer_hit");
  EXPECT_EQ(h.audio().played()[1].clip, "tool_swish");
  EXPECT_FALSE(h.audio().played()[0].loop);
  EXPECT_FALSE(h.audio().played()[1].loop);
}

TEST_F(AudioManagerTest, ABattleReturnsToTheMusicBeforeIt) {
  Settle(kRoute);
  gc.hooks.audio.rememberMusicForBattle();
  // The number of kRoute, taken before the battle music replaces it.
  EXPECT_EQ(am.prevMusic, 1);
  gc.hooks.audio.setAudio("music_battle_wild");
  ASSERT_TRUE(h.RunUntil([this] { return !am.audioCo.IsRunning(); }, 200));
  ASSERT_TRUE(h.audio().IsClipPlaying("music_battle_wild"));
  gc.hooks.audio.setPreviousMusic();
  gc.hooks.audio.setPreviousMusic();  // the battle's end and the controller's: one change
  ASSERT_TRUE(h.RunUntil([this] { return !am.audioCo.IsRunning(); }, 200));
  EXPECT_TRUE(h.audio().IsClipPlaying(kRoute));
  // Two starts in all: one from Settle and one for the return. A third would mean the repeated
  // call had started the clip again.
  EXPECT_EQ(h.audio().PlayCount(kRoute), 2);
}

TEST_F(AudioManagerTest, GenericFadesStepADecibelAFrame) {
  // The call itself makes the first step, to -11, so 68 frames give -79 and one more reaches the
  // floor of -80.
  am.FadeOutMasterMusic("SFX");  // from -10
  h.Step(68);
  EXPECT_EQ(h.engine().audio().GetFloat("SFX"), -79.f);
  h.Step();
  EXPECT_EQ(h.engine().audio().GetFloat("SFX"), -80.f);
  // From -80 up to the target -75; the level must stop there.
  am.FadeInMasterMusic("SFX", -75);
  h.Step(5);
  EXPECT_EQ(h.engine().audio().GetFloat("SFX"), -75.f);
}

TEST_F(AudioManagerTest, TurningTheSoundOnRaisesTheMusicFromMinusForty) {
  // The clip is put on the source directly, without SetAudio, so the manager has to find its
  // number, 3, from the clip itself.
  am.audioSource->clip = "music_title";
  am.audioSource->loop = true;
  am.StartTurnOnSound();
  // The fade starts at -40 and its first step comes with the call. After 38 frames it is at -1 and
  // after 39 at 0.
  EXPECT_EQ(Music(), -39.f);
  EXPECT_TRUE(h.audio().IsClipPlaying("music_title"));
  EXPECT_EQ(am.currMusic, 3);
  h.Step(38);
  EXPECT_EQ(Music(), -1.f);
  h.Step();
  EXPECT_EQ(Music(), 0.f);
}

// The night layer takes over at 22:00 at the theme's own playback time and hands back at 8:00.
TEST_F(AudioManagerTest, TheNightLayerComesInAtTwentyTwoAndGoesAtEight) {
  // Starts ten minutes before the switch, so the theme is settled and 21:55 can be checked as
  // still without a layer.
  game::SetUpNewGameCore(gc, game::GameTime{21, 50});
  Settle(kTown);
  TickTo({21, 55});
  EXPECT_FALSE(h.audio().IsClipPlaying(kNight));
  TickTo({22, 0});
  const int night = VoiceOf(kNight);
  const int main = VoiceOf(kTown);
  ASSERT_NE(night, 0);
  ASSERT_NE(main, 0);
  EXPECT_TRUE(h.audio().Record(night)->decoded);  // beside the streamed theme
  EXPECT_EQ(h.audio().Record(night)->group, "Music");
  // Both voices have to be at the same playback time, within 0.02 seconds, or the swap would be
  // heard as a jump in the tune.
  EXPECT_NEAR(h.engine().audio().Position(night), h.engine().audio().Position(main), 0.02f);
  // The layer's fade in lasts one second and the theme's fade out three. After 1.05 seconds the
  // layer is full while the theme is still above half; two more seconds bring the theme to 0.
  h.StepSeconds(1.05f);
  EXPECT_NEAR(h.audio().VoiceVolume(night), 1.f, 1e-4f);
  EXPECT_GT(h.audio().VoiceVolume(main), 0.5f);  // the theme takes three seconds
  h.StepSeconds(2.f);
  EXPECT_EQ(h.audio().VoiceVolume(main), 0.f);
  EXPECT_TRUE(am.nightLayerOn());

  // Jumps over the night by setting the clock, then lets it tick into 8:00 itself, because the
  // hand back is expected on that tick.
  gc.clock.gameTime = {7, 55};
  TickTo({8, 0});
  EXPECT_FALSE(h.audio().IsClipPlaying(kNight));
  EXPECT_TRUE(h.audio().IsClipPlaying(kTown));
  h.StepSeconds(1.05f);
  EXPECT_NEAR(h.audio().VoiceVolume(VoiceOf(kTown)), 1.f, 1e-4f);
}

// Here no switch at 22:00 takes place: the layer has to come in with the theme, and the theme's
// own voice is already at 0 when the change ends. The battle music must then be audible at full
// volume, not inherit the muted level.
TEST_F(AudioManagerTest, TheThemeStartedAtNightStartsWithItsLayerAndLeavingFadesIt) {
  game::SetUpNewGameCore(gc, game::GameTime{23, 0});
  Settle(kTown);
  EXPECT_TRUE(am.nightLayerOn());
  EXPECT_TRUE(h.audio().IsClipPlaying(kNight));
  EXPECT_EQ(h.audio().VoiceVolume(VoiceOf(kTown)), 0.f);
  Settle(kBattle);  // a music without a night layer
  EXPECT_FALSE(am.nightLayerOn());
  EXPECT_FALSE(h.audio().IsClipPlaying(kNight));
  EXPECT_NEAR(h.audio().VoiceVolume(VoiceOf(kBattle)), 1.f, 1e-4f);
}

// Every area with a night layer swaps its own: from one area's night to the next area's.
TEST_F(AudioManagerTest, EachAreaAtNightPlaysItsOwnLayer) {
  // Going from one night theme to another has to drop the first layer and bring in the second,
  // with the new theme muted beneath it. In the morning the route's own theme returns to full
  // volume.
  game::SetUpNewGameCore(gc, game::GameTime{23, 0});
  Settle(kTown);
  Settle(kRoute);
  EXPECT_TRUE(am.nightLayerOn());
  EXPECT_FALSE(h.audio().IsClipPlaying(kNight));
  EXPECT_TRUE(h.audio().IsClipPlaying(kRouteNight));
  EXPECT_EQ(h.audio().VoiceVolume(VoiceOf(kRoute)), 0.f);

  gc.clock.gameTime = {7, 55};
  TickTo({8, 0});
  EXPECT_FALSE(h.audio().IsClipPlaying(kRouteNight));
  h.StepSeconds(1.05f);
  EXPECT_NEAR(h.audio().VoiceVolume(VoiceOf(kRoute)), 1.f, 1e-4f);
}

}  // namespace
