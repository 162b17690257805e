/*
 * Checks the settings menu from its plain conversion rules up to the built panel. The rule tests
 * call static functions and need no engine. The layout tests build the menu in a new harness for
 * each platform and compare world rectangles once the UI has been prepared. The fixture tests
 * share one way of building the menu and follow a change from a widget or button to the plain
 * store, the mixer, a label or a callback. In both, the menu is given its store before it is
 * opened or used.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/core/StoreKeys.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SettingsMenuBuilder.h"
#include "testkit/Harness.h"

namespace {

using game::SettingsMenu;
using game::StoreKeys;

// The expected values pin the range to 1 to 3: -4 and 0 come up to 1, 9 comes down to 3, and NaN,
// which no ordinary comparison would catch, becomes 1. Inside the range the nearest tenth wins,
// and the tie 1.25 goes up to 1.3.
TEST(SettingsRules, TheBattleSpeedKeepsOneDecimal) {
  struct Case {
    float slider;
    float stored;
    const char* text;
  };
  const Case cases[] = {{1.04f, 1.f, "Normal Speed"},      {1.46f, 1.5f, "1.50 times faster"},
                        {1.f, 1.f, "Normal Speed"},        {2.96f, 3.f, "3.00 times faster"},
                        {0.f, 1.f, "Normal Speed"},        {-4.f, 1.f, "Normal Speed"},
                        {9.f, 3.f, "3.00 times faster"},   {NAN, 1.f, "Normal Speed"},
                        {1.25f, 1.3f, "1.30 times faster"}};
  for (const Case& c : cases) {
    const float stored = SettingsMenu::RoundBattleSpeed(c.slider);
    EXPECT_FLOAT_EQ(stored, c.stored) << c.slider;
    // The text is made from the rounded speed, not from the slider, so 1.04 reads "Normal Speed"
    // because it has already become 1.
    EXPECT_EQ(SettingsMenu::BattleSpeedText(stored), c.text) << c.slider;
  }
}

// Whatever "TSpeed" holds, letters come at 100 to 150 a second, never 0.
TEST(SettingsRules, TheTextSpeedReadsAsTheSliderAndTypesInRange) {
  // 60 is the one value here with a name of its own; 120 is printed as it stands. The label and
  // the typing speed differ on purpose: a stored 60 reads as normal, yet the table below has it
  // typing at 100.
  EXPECT_EQ(SettingsMenu::TextSpeedText(60), "Normal Speed");
  EXPECT_EQ(SettingsMenu::TextSpeedText(120), "120 letters per Second");
  struct Case {
    int stored;
    int letters;
  };
  for (const Case& c : {Case{0, 100}, Case{-5, 100}, Case{60, 100}, Case{120, 120}, Case{150, 150},
                        Case{999, 150}, Case{INT_MIN, 100}, Case{INT_MAX, 150}})
    EXPECT_EQ(SettingsMenu::LettersPerSecond(c.stored), c.letters) << c.stored;
}

// Each row's widgets stay inside the row on every layout, so the scroll view cuts none of
// them off (the last colour's check once did).
TEST(SettingsLayout, EveryRowKeepsItsWidgetsInside) {
  for (engine::PlatformType platform :
       {engine::PlatformType::PC, engine::PlatformType::Mobile, engine::PlatformType::Watch}) {
    testkit::Harness h;
    // Set before Build and OpenSettingsMenu, so that the widgets measured further down belong to
    // the layout under test.
    h.engine().app().SetPlatformType(platform);
    SettingsMenu& menu = game::SettingsMenuBuilder::Build(h.engine());
    menu.plain = &h.plainStore();
    menu.OpenSettingsMenu();
    h.Step();
    h.engine().ui().Prepare();
    engine::GameObject* content = menu.panel->FindChild("Scroll")->FindChild("Content");
    ASSERT_NE(content, nullptr);
    int checked = 0;
    for (auto& row : content->children()) {
      const engine::UiRectF box = row->GetComponent<engine::UiRect>()->worldRect();
      // A depth-first walk with its own stack. It starts from the row's children, so the row is
      // the frame to compare with and is not measured against itself.
      std::vector<engine::GameObject*> todo;
      for (auto& c : row->children()) todo.push_back(c.get());
      while (!todo.empty()) {
        engine::GameObject* o = todo.back();
        todo.pop_back();
        // Skipping here, before the children are pushed, drops the whole subtree of an inactive
        // object.
        if (!o->activeSelf()) continue;  // not drawn (a focus ring away from the focus)
        // Children go on the stack before the rectangle is looked for, so an object without a
        // UiRect still has its descendants measured.
        for (auto& c : o->children()) todo.push_back(c.get());
        const auto* rect = o->GetComponent<engine::UiRect>();
        if (!rect) continue;
        const engine::UiRectF r = rect->worldRect();
        ++checked;
        // Left and right edges are compared, not top and bottom; the 0.01 leaves room for float
        // rounding in the layout.
        EXPECT_GE(r.x, box.x - 0.01f) << row->name << "/" << o->name;
        EXPECT_LE(r.Right(), box.Right() + 0.01f) << row->name << "/" << o->name;
      }
    }
    // Without a minimum count the test would also pass on an empty Content, where the loops
    // measure nothing.
    EXPECT_GT(checked, 20);
  }
}

// Each colour's check lies nearer its own swatch (on its left) than the next swatch, on every
// layout, so a player reads which colour a check chooses.
TEST(SettingsLayout, EachColourCheckSitsByItsOwnSwatch) {
  for (engine::PlatformType platform :
       {engine::PlatformType::PC, engine::PlatformType::Mobile, engine::PlatformType::Watch}) {
    testkit::Harness h;
    h.engine().app().SetPlatformType(platform);
    SettingsMenu& menu = game::SettingsMenuBuilder::Build(h.engine());
    menu.plain = &h.plainStore();
    menu.OpenSettingsMenu();
    h.Step();
    h.engine().ui().Prepare();
    engine::GameObject* row =
        menu.panel->FindChild("Scroll")->FindChild("Content")->FindChild("Colours");
    ASSERT_NE(row, nullptr);
    // Both lists fill in child order, so the same index must mean the same colour; the size checks
    // below guard that pairing before anything is indexed.
    std::vector<engine::UiRectF> swatches, checks;
    for (auto& c : row->children()) {
      const engine::UiRectF r = c->GetComponent<engine::UiRect>()->worldRect();
      if (c->name == "Swatch") swatches.push_back(r);
      if (c->name == "Check") checks.push_back(r);
    }
    ASSERT_EQ(swatches.size(), menu.colorTypes.size());
    ASSERT_EQ(checks.size(), swatches.size());
    for (size_t i = 0; i < checks.size(); ++i) {
      // The gap between a swatch's right edge and its check's left edge. A negative value would
      // mean that the check starts before its swatch ends.
      const float own = checks[i].x - swatches[i].Right();
      EXPECT_GE(own, 0.f) << i;
      if (i + 1 < swatches.size()) {
        const float next = swatches[i + 1].x - checks[i].Right();
        // The gap to the next colour must be clearly wider, not just wider: with an own gap of 4
        // it has to be at least 3 * 4 + 2 = 14. The last check has no right-hand neighbour and
        // skips this.
        EXPECT_GE(next, 3 * own + 2) << "check " << i << " crowds the next colour";
      }
    }
  }
}

// Builds the menu on the harness's default platform and hands it the harness's store, so a test
// can read through plain() what the menu wrote.
class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    menu = &game::SettingsMenuBuilder::Build(h.engine());
    menu->plain = &h.plainStore();
    h.Step();
  }
  engine::PlainStore& plain() { return h.plainStore(); }

  testkit::Harness h;
  SettingsMenu* menu = nullptr;
};

// Each check flips its own key and nothing else; it is ticked while its key is 0.
TEST_F(SettingsFixture, EachCheckChangesOnlyItsOwnKey) {
  const char* keys[] = {StoreKeys::kAskName, StoreKeys::kAutoSwap, StoreKeys::kFootSteps,
                        StoreKeys::kSiren};
  menu->OpenSettingsMenu();
  // Same order as keys: index i must name one setting in both arrays.
  engine::UiToggle* checks[] = {menu->askNameCheck.Get(), menu->autoSwapToolCheck.Get(),
                                menu->footStepCheck.Get(), menu->sirenSound.Get()};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(checks[i], nullptr);
    // Nothing has been stored yet, so this also fixes the default: a missing key counts as 0 and
    // shows a tick.
    EXPECT_TRUE(checks[i]->isOn()) << keys[i];
  }
  for (int flipped = 0; flipped < 4; ++flipped) {
    // Each pass turns one check off and back on, so at most one key is 1 at a time and a handler
    // wired to the wrong key shows up at once.
    checks[flipped]->SetIsOn(false);  // as a click does
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(plain().GetInt(keys[i], 0), i == flipped ? 1 : 0) << keys[flipped];
      EXPECT_EQ(checks[i]->isOn(), i != flipped) << keys[flipped];
    }
    checks[flipped]->SetIsOn(true);
    // The -1 default tells a written 0 from a missing key, which would read as -1.
    EXPECT_EQ(plain().GetInt(keys[flipped], -1), 0);
  }
}

TEST_F(SettingsFixture, TheSlidersSetTheMixerAsTheyMove) {
  menu->OpenSettingsMenu();
  // No save or close follows: moving the slider alone must reach both the store and the mixer,
  // with the same number in each.
  menu->musicSlider->SetValue(-30);
  menu->sfxSlider->SetValue(-45);
  EXPECT_FLOAT_EQ(plain().GetFloat(StoreKeys::kMusic, 0), -30);
  EXPECT_FLOAT_EQ(plain().GetFloat(StoreKeys::kSfx, 0), -45);
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat(engine::AudioSystem::kMusic), -30);
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat(engine::AudioSystem::kSfx), -45);
  // The raw 1.46 must not be stored; key and label both carry the rounded 1.5.
  menu->bSpeedSlider->SetValue(1.46f);
  EXPECT_FLOAT_EQ(plain().GetFloat(StoreKeys::kBattleSpeed, 0), 1.5f);
  EXPECT_EQ(menu->bSpeedText->text, "1.50 times faster");
  // 61 is one step past 60, the value that reads "Normal Speed", so the label has to switch to the
  // number here.
  menu->textSpeedSlider->SetValue(61);
  EXPECT_EQ(plain().GetInt(StoreKeys::kTextSpeed, 0), 61);
  EXPECT_EQ(menu->textSpeedText->text, "61 letters per Second");
}

TEST_F(SettingsFixture, TheSoundButtonMutesAndUnmutesTheMaster) {
  menu->OpenSettingsMenu();
  EXPECT_EQ(menu->soundText->text, "Sound on");
  // The stored flag is inverted: 1 means muted, with the master at -80, and 0 means sound, with
  // the master at 0.
  menu->SetSoundButton();
  EXPECT_EQ(plain().GetInt(StoreKeys::kSound, 0), 1);
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat(engine::AudioSystem::kMaster), -80);
  EXPECT_EQ(menu->soundText->text, "Sound off");
  menu->SetSoundButton();
  // The default is now 1, so a key that was removed instead of set to 0 would fail.
  EXPECT_EQ(plain().GetInt(StoreKeys::kSound, 1), 0);
  EXPECT_FLOAT_EQ(h.engine().audio().GetFloat(engine::AudioSystem::kMaster), 0);
}

TEST_F(SettingsFixture, AColourSchemeTicksOneCheckAndTintsTheImages) {
  ASSERT_GE(menu->colorTypes.size(), 3u);
  menu->ChooseColorScheme(2);
  EXPECT_EQ(plain().GetInt(StoreKeys::kColorType, 0), 2);
  for (size_t i = 0; i < menu->colorChecks.size(); ++i)
    EXPECT_EQ(menu->colorChecks[i]->isOn(), i == 2) << i;
  EXPECT_EQ(menu->UIColorImages.front()->color, menu->colorTypes[2]);
  // An index past the end falls back to scheme 0, and the fallback is written to the store as
  // well, so the bad number does not stay there.
  menu->ChooseColorScheme(99);  // a stored scheme the list no longer has
  EXPECT_EQ(plain().GetInt(StoreKeys::kColorType, -1), 0);
  EXPECT_TRUE(menu->colorChecks[0]->isOn());
}

// A stored speed of 0 (or garbage) must not reach the battle as a division by zero.
TEST_F(SettingsFixture, TheStartSettingsReachTheGameSafely) {
  plain().SetFloat(StoreKeys::kBattleSpeed, 0);
  plain().SetInt(StoreKeys::kTextSpeed, 0);
  plain().SetInt(StoreKeys::kMoveState, 1);
  // Start values that no correct call would give: if a callback is never run, the checks below
  // fail on -1.
  float multiplier = -1;
  int letters = -1;
  // Collects every call instead of the last one, so the comparison below proves a single call with
  // false for a stored move state of 1.
  std::vector<bool> grid;
  menu->setSpeedMultiplier = [&](float m) { multiplier = m; };
  menu->setLettersPerSecond = [&](int l) { letters = l; };
  menu->setGridMovement = [&](bool g) { grid.push_back(g); };
  menu->SetAllOnStart();
  EXPECT_TRUE(std::isfinite(multiplier));
  EXPECT_GT(multiplier, 0);
  EXPECT_EQ(letters, 100);
  EXPECT_EQ(grid, std::vector<bool>{false});
  // With the key gone, the start must write the default 1 back to the store and not just pass it
  // on.
  plain().Delete(StoreKeys::kBattleSpeed);
  menu->SetAllOnStart();
  EXPECT_FLOAT_EQ(plain().GetFloat(StoreKeys::kBattleSpeed, 0), 1);
  EXPECT_FLOAT_EQ(multiplier, 1);
}

TEST_F(SettingsFixture, QuitSavesThenQuitsAfterTwoSeconds) {
  menu->QuitButton();
  // 1.5 seconds is still too early; the further 0.6 makes 2.1, just past the two-second wait.
  h.StepSeconds(1.5f);
  EXPECT_FALSE(h.engine().app().QuitRequested());
  h.StepSeconds(0.6f);
  EXPECT_TRUE(h.engine().app().QuitRequested());
}

// The pages open through the app services, which refuse anything but http and https.
TEST_F(SettingsFixture, TheWebButtonsOpenTheirPages) {
  std::vector<std::string> opened;
  // Stands in for the system's opener, so the test records addresses and opens no page.
  h.engine().app().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  menu->communityUrl = "https://example.org/community";
  // A scheme that must be refused: it may not turn up in opened, which holds the community page
  // alone.
  menu->supportUrl = "file:///etc/passwd";
  menu->CommunityButton();
  menu->SupportButton();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/community"});
  // The flag is set even though the support address never reached the opener.
  EXPECT_EQ(plain().GetInt(StoreKeys::kOrdered, 0), 1);
}

// Off the desktop the menu asks for support until the support page was opened once.
TEST_F(SettingsFixture, TheSupportNoteShowsOnPhonesUntilUsed) {
  menu->OpenSettingsMenu();
  EXPECT_FALSE(menu->supportPanel->activeSelf());  // the desktop shows its keys there
  EXPECT_TRUE(menu->pcControlsButton->activeSelf());
  // The menu is not rebuilt: opening it again is enough for it to follow the new platform.
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  menu->OpenSettingsMenu();
  EXPECT_TRUE(menu->supportPanel->activeSelf());
  EXPECT_FALSE(menu->pcControlsButton->activeSelf());
  // The note goes away at the press itself, without the menu being opened again.
  menu->SupportButton();
  EXPECT_FALSE(menu->supportPanel->activeSelf());
}

}  // namespace
