/*
 * Builds the game window and the settings menu for a round watch and checks that their rects fit
 * the circle the face shows. The platform and screen size are set before anything is built, so the
 * builders already see a watch. The walk starts from the top menu buttons and the settings panel
 * and goes down through their children, using a list in place of recursion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/ui/GameWindow.h"
#include "game/ui/GameWindowBuilder.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SettingsMenuBuilder.h"
#include "testkit/Harness.h"

namespace {

using engine::Vec2;

// On a round watch face the watch's buttons and the settings panel stay inside the circle
// inscribed in the square screen (the list's rows scroll inside the panel, clipped by it).
TEST(GameWindowWatchLayout, TheWatchAndTheSettingsFitTheRoundFace) {
  testkit::Harness h;
  h.engine().app().SetPlatformType(engine::PlatformType::Watch);
  h.engine().ui().SetScreenSize(512, 512);
  game::GameController& gc = game::CreateGameCore(h.engine());
  game::GameWindow& gw = game::GameWindowBuilder::Build(h.engine());
  gw.Bind(gc);
  game::SettingsMenu& settings = game::SettingsMenuBuilder::Build(h.engine());
  settings.plain = &h.plainStore();
  gw.settingsMenu = engine::Ref<game::SettingsMenu>(settings);
  gw.Open();
  gw.OpenMenu();
  h.Step();
  std::vector<engine::GameObject*> todo{gw.topMenuButtons.Get()};
  gw.OpenSettingsMenu();
  h.Step();
  // Both parts are laid out here, after the last change to what is open, because the loop reads
  // their world rects.
  h.engine().ui().Prepare();
  todo.push_back(settings.panel.Get());
  int checked = 0;
  while (!todo.empty()) {
    engine::GameObject* o = todo.back();
    todo.pop_back();
    // The scroll view's own rect is still checked below; only its children are left out.
    if (!o->GetComponent<engine::UiScrollView>())
      for (auto& c : o->children()) todo.push_back(c.get());
    auto* rect = o->GetComponent<engine::UiRect>();
    if (!rect || !rect->canvas()) continue;
    const Vec2 canvas = rect->canvas()->size();
    // The circle is measured in canvas units, as the rects are, and not in screen pixels.
    const Vec2 centre = canvas * 0.5f;
    const float radius = std::min(canvas.x, canvas.y) * 0.5f;
    const engine::UiRectF& r = rect->worldRect();
    // A circle is convex, so a rect whose four corners lie inside it lies inside as a whole.
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.x, r.Bottom()}, Vec2{r.Right(), r.Bottom()}})
      EXPECT_LE((corner - centre).Length(), radius + 0.01f)
          << o->name << " corner " << corner.x << "," << corner.y;
    ++checked;
  }
  // Without this the test would pass if the walk found nothing to measure.
  EXPECT_GT(checked, 10);
}

}  // namespace
