/*
 * Checks how dialogue text is typed: its speed, the player's name put in for $, colour tags, the
 * empty text and the typing sound. The static rules are tested with tables and without a fixture;
 * the rest start a text with Say and count frames of 1/60 s until dm stops typing. The frame
 * counts are chosen to fall just before and just on the expected end, so a small change in the
 * timing fails them.
 */
#include <optional>
#include <string>

#include "engine/ui/UiText.h"
#include "game/story/DialogFixture.h"

namespace dialogtest {
namespace {

using game::DialogueManager;

struct SpeedCase {
  // Empty stands for a setting that was never stored.
  std::optional<int> stored;
  int expected;
};

TEST(DialogTextSpeed, SettingIsClampedToTheBoxSpeeds) {
  // The allowed range is 100 to 150: 60 and -7 rise to 100, 500 drops to 150, and 120 stays as it
  // is.
  const SpeedCase cases[] = {{std::nullopt, 100}, {0, 100},   {60, 100},  {100, 100},
                             {120, 120},          {150, 150}, {500, 150}, {-7, 100}};
  for (const SpeedCase& c : cases) {
    EXPECT_EQ(DialogueManager::LettersPerSecondFromSetting(c.stored), c.expected)
        << "stored " << (c.stored ? std::to_string(*c.stored) : "none");
  }
}

struct NameCase {
  const char* text;
  const char* expected;
};

TEST(DialogPlayerName, DollarSignsBecomeTheName) {
  const NameCase cases[] = {{"Hello $!", "Hello Mira!"},
                            {"No marker here.", "No marker here."},
                            {"$ and $", "Mira and Mira"},
                            {"$$", "MiraMira"},
                            {"", ""}};
  for (const NameCase& c : cases) {
    EXPECT_EQ(DialogueManager::ReplacePlayerName(c.text, "Mira"), c.expected) << c.text;
  }
}

class DialogTypingTest : public DialogFixture {};

TEST_F(DialogTypingTest, TextSpeedComesFromTheStoredSetting) {
  h.plainStore().SetInt("TSpeed", 130);
  dm.ApplyTextSpeed();
  EXPECT_EQ(dm.lettersPerSecond, 130);
  // With the key gone the speed must go back to 100 and not keep the 130 applied before.
  h.plainStore().Delete("TSpeed");
  dm.ApplyTextSpeed();
  EXPECT_EQ(dm.lettersPerSecond, 100);
}

// Letter k shows k / speed seconds after the start; at 100 a second a frame of 1/60 s holds
// more than one letter, so an integer per-letter delay (or a letter a frame) shows here.
TEST_F(DialogTypingTest, LettersFollowTheSpeedInRealTime) {
  dm.lettersPerSecond = 100;
  const std::string text(100, 'a');
  Say(text);
  EXPECT_TRUE(dm.isTyping);
  EXPECT_EQ(dm.typedLetters(), 1);
  h.Step(30);  // 0.5 s
  // The first letter shows at time 0 and 50 more follow in half a second, which makes 51.
  EXPECT_EQ(dm.typedLetters(), 51);
  // After 59 frames 0.983 s have passed, and the last letter is only due at 0.99 s.
  h.Step(29);
  EXPECT_TRUE(dm.isTyping);
  h.Step();  // 1 s: one letter time after the last letter
  EXPECT_FALSE(dm.isTyping);
  EXPECT_EQ(dm.typedLetters(), 100);
  EXPECT_EQ(dm.dialogText->maxVisibleCharacters, 100);
  EXPECT_EQ(dm.dialogText->text, text);
}

TEST_F(DialogTypingTest, FasterSettingTypesFaster) {
  dm.lettersPerSecond = 150;
  Say(std::string(100, 'a'));
  // 39 frames are 0.65 s, just short of the 0.667 s that 100 letters take at 150 a second.
  h.Step(39);
  EXPECT_TRUE(dm.isTyping);
  h.Step();  // 100 / 150 s
  EXPECT_FALSE(dm.isTyping);
}

TEST_F(DialogTypingTest, SlowedOrStoppedGameDoesNotSlowTyping) {
  for (float scale : {0.f, 0.25f}) {
    h.engine().time().timeScale = scale;
    dm.lettersPerSecond = 100;
    Say(std::string(50, 'b'), true, false);
    // Fifty letters at 100 a second need 0.5 s, or 30 real frames, whatever the time scale; at
    // scale 0 a game clock would never get there.
    h.Step(29);
    EXPECT_TRUE(dm.isTyping) << "time scale " << scale;
    h.Step();
    EXPECT_FALSE(dm.isTyping) << "time scale " << scale;
    // Closing the box lets the next scale start with a new text.
    dm.CloseDialog();
  }
}

TEST_F(DialogTypingTest, TheNameIsTypedInPlaceOfTheMarker) {
  Say("Good morning, $.");
  EXPECT_EQ(dm.currentText(), "Good morning, Mira.");
  ASSERT_TRUE(FinishTyping());
  EXPECT_EQ(dm.dialogText->text, "Good morning, Mira.");
  // The count is that of the text with the name in it; with the marker it would be 16.
  EXPECT_EQ(dm.typedLetters(), 19);
}

TEST_F(DialogTypingTest, ColourTagsAreNotTypedAsLetters) {
  dm.lettersPerSecond = 100;
  Say("<color=#ff0000>Hot</color> day");
  // "Hot day" has 7 characters with its space, while the tagged string has 30 and would take 18
  // frames to type.
  EXPECT_EQ(dm.dialogText->CharacterCount(), 7);
  h.Step(4);
  EXPECT_TRUE(dm.isTyping);
  h.Step();  // 5/60 s: past the 7 letter times, far short of the tagged text's length
  EXPECT_FALSE(dm.isTyping);
}

TEST_F(DialogTypingTest, AnEmptyTextIsTypedAtOnce) {
  Say("", false, false);
  EXPECT_FALSE(dm.isTyping);
  EXPECT_TRUE(BoxShown());
}

TEST_F(DialogTypingTest, TypingSoundFollowsTheSoundSetting) {
  Say("Chirp chirp");
  ASSERT_TRUE(FinishTyping());
  // The play count only adds up, so it is kept here and must be unchanged after the silent text.
  int played = h.audio().PlayCount(DialogueManager::kTypingClip);
  EXPECT_GT(played, 0);
  dm.CloseDialog();

  // A stored 1 means the sound is off.
  h.plainStore().SetInt("Sound", 1);
  Say("Quiet now");
  ASSERT_TRUE(FinishTyping());
  EXPECT_EQ(h.audio().PlayCount(DialogueManager::kTypingClip), played);
}

}  // namespace
}  // namespace dialogtest
