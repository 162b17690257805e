/*
 * Plays the clock's sounds and themes through the engine's own mixer, where the built-in audio
 * hooks stay in place unless a test replaces one. Each test sets up a game, moves the clock by
 * forced ticks, and asks the mixer what was started and what is still playing.
 */
#include "CoreFixture.h"

namespace coretest {
namespace {

// The clock heard through the engine's mixer, with no audio manager plugged in.
class CoreAudioTest : public ::testing::Test {
 protected:
  // The harness is declared before gc because members are built in that order and the controller
  // is made in its engine.
  CoreAudioTest() : gc(game::CreateGameCore(h.engine())) {}
  void TickTo(game::GameTime time) {
    for (int i = 0; i < 300 && !(gc.clock.gameTime == time); ++i) {
      gc.clock.doesTimeBreak = true;
      h.Step();
    }
    ASSERT_EQ(gc.clock.gameTime, time);
  }
  testkit::Harness h;
  game::GameController& gc;
};

TEST_F(CoreAudioTest, MorningLampsAndMusicPlayOnTheMixer) {
  game::SetUpNewGameCore(gc, game::GameTime{5, 55});
  auto& audio = h.audio();
  TickTo({6, 0});
  EXPECT_EQ(audio.PlayCount("rooster"), 1);
  TickTo({8, 0});
  EXPECT_EQ(audio.PlayCount("rooster"), 2);  // and at 6:30
  EXPECT_TRUE(audio.IsClipPlaying("music_town_day"));
  TickTo({21, 30});
  EXPECT_EQ(audio.PlayCount("lamps_on"), 1);
  TickTo({22, 0});
  EXPECT_TRUE(audio.IsClipPlaying("music_night"));
  EXPECT_FALSE(audio.IsClipPlaying("music_town_day"));
  const auto* night = audio.Record(audio.PlayingVoices().back());
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->group, "Music");
  EXPECT_TRUE(night->loop);
}

TEST_F(CoreAudioTest, AnAudioManagersHooksReplaceIt) {
  int played = 0;
  // Set before the game is set up, because the first tick at 6:00 already plays its sound within
  // that call.
  gc.hooks.audio.playSound = [&played](int, bool) { ++played; };
  game::SetUpNewGameCore(gc, game::GameTime{6, 0});
  EXPECT_EQ(played, 1);
  EXPECT_EQ(h.audio().PlayCount("rooster"), 0);
}

TEST_F(CoreAudioTest, TheThemeWaitsThroughABattleAndCarriesOn) {
  game::SetUpNewGameCore(gc, game::GameTime{7, 55});
  TickTo({8, 0});
  ASSERT_TRUE(h.audio().IsClipPlaying("music_town_day"));
  gc.hooks.audio.rememberMusicForBattle();
  // Silenced for the battle but kept by the mixer, so it can carry on afterwards.
  EXPECT_FALSE(h.audio().IsClipPlaying("music_town_day"));
  gc.hooks.audio.setPreviousMusic();
  EXPECT_TRUE(h.audio().IsClipPlaying("music_town_day"));
  EXPECT_EQ(h.audio().PlayCount("music_town_day"), 1);  // resumed, not started again
}

}  // namespace
}  // namespace coretest
