#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleUi.h"
#include "testkit/ScreenFit.h"

namespace battletest {
namespace {

struct Screen {
  engine::PlatformType platform;
  int width, height;
  testkit::Face face;
};

class BattleLayout : public BattleFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  // The battle's interface on that screen with every part of it shown at once.
  engine::GameObject& ShowAll() {
    const Screen s = GetParam();
    h.engine().app().SetPlatformType(s.platform);
    h.engine().ui().SetScreenSize(s.width, s.height);
    engine::GameObject& canvas = game::CreateBattleUi(h.engine(), Battle());
    canvas.SetActive(true);
    game::BattleDialogueBox& box = *Battle().dialogBox;
    for (auto* o : {box.dialogBox.Get(), box.actionSelector.Get(), box.moveSelector.Get(),
                    box.moveDetails.Get(), box.choiceBox.Get()})
      o->SetActive(true);
    h.Step();
    h.engine().ui().Prepare();
    return canvas;
  }
  static const engine::UiRectF& RectOf(engine::GameObject* o) {
    return o->GetComponent<engine::UiRect>()->worldRect();
  }
};

// Everything readable or tappable stays on the screen; on a round watch face inside the
// circle inscribed in the square screen.
TEST_P(BattleLayout, EveryPartIsOnTheFace) {
  std::vector<engine::GameObject*> parts;
  for (auto& c : ShowAll().children()) parts.push_back(c.get());
  testkit::FitReport fit = testkit::CheckFit(parts, GetParam().face);
  std::string lines;
  for (const std::string& l : fit.outside) lines += l + "\n";
  EXPECT_TRUE(fit.outside.empty()) << lines;
  EXPECT_GT(fit.checked, 30);
}

// The move list is drawn over the message box: the box must not peek out around it.
TEST_P(BattleLayout, TheMoveListCoversTheMessageBox) {
  ShowAll();
  const game::BattleDialogueBox& box = *Battle().dialogBox;
  const engine::UiRectF& moves = RectOf(box.moveSelector.Get());
  const engine::UiRectF& text = RectOf(box.dialogBox.Get());
  EXPECT_LE(moves.x, text.x);
  EXPECT_LE(moves.y, text.y);
  EXPECT_GE(moves.Right(), text.Right());
  EXPECT_GE(moves.Bottom(), text.Bottom());
}

// The two HUDs never hide each other or the message box.
TEST_P(BattleLayout, TheHudsStayClearOfEachOtherAndTheBox) {
  ShowAll();
  auto overlap = [](const engine::UiRectF& a, const engine::UiRectF& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
  };
  const engine::UiRectF& enemy = RectOf(&Battle().enemyUnit.hud->gameObject());
  const engine::UiRectF& player = RectOf(&Battle().playerUnit.hud->gameObject());
  const engine::UiRectF& text = RectOf(Battle().dialogBox->dialogBox.Get());
  EXPECT_FALSE(overlap(enemy, player));
  EXPECT_FALSE(overlap(enemy, text));
  EXPECT_FALSE(overlap(player, text));
}

// The longest switch question the content can ask (its longest trainer name and species)
// fits inside the message box's text rect while the question waits for Yes or No.
TEST_P(BattleLayout, TheTrainersSwitchQuestionFitsTheBox) {
  ShowAll();
  game::BattleDialogueBox& box = *Battle().dialogBox;
  box.EnableActionSelector(false);
  box.SetDialog("Gardener Lisbet is about to use Glimmerwisp. Do you want to change Zephlets?");
  h.Step();
  h.engine().ui().Prepare();
  engine::UiText& text = *box.dialogText;
  const engine::UiRectF& rect = RectOf(&text.gameObject());
  const engine::TextLayout& laid = text.Layout(h.engine().ui().measurer(), rect.width);
  EXPECT_LE(laid.height(), rect.height + 0.01f)
      << laid.lines().size() << " lines, " << laid.height() << " in " << rect.height << " by "
      << rect.width;
  EXPECT_LE(rect.Right(), RectOf(box.dialogBox.Get()).Right());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BattleLayout,
    ::testing::Values(Screen{engine::PlatformType::PC, 1280, 720, testkit::Face::Rect},
                      Screen{engine::PlatformType::Mobile, 1152, 648, testkit::Face::Rect},
                      Screen{engine::PlatformType::Watch, 512, 512, testkit::Face::Round}),
    [](const auto& info) {
      switch (info.param.platform) {
        case engine::PlatformType::Watch:
          return std::string("Watch");
        case engine::PlatformType::Mobile:
          return std::string("Mobile");
        default:
          return std::string("Pc");
      }
    });

}  // namespace
}  // namespace battletest
