#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/app/PlatformType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiSelectable.h"
#include "game/core/UiLayers.h"
#include "testkit/Harness.h"

namespace {

using game::UiLayer;
using game::UiLayers;

// The layer a draw order belongs to, or nullptr when the table has none.
const UiLayer* LayerAt(int order) {
  static const auto table = [] {
    std::map<int, UiLayer> t;
    for (int i = 0; i < UiLayers::kCount; ++i) {
      const auto layer = static_cast<UiLayer>(i);
      t.emplace(UiLayers::Order(layer), layer);
    }
    return t;
  }();
  auto it = table.find(order);
  return it == table.end() ? nullptr : &it->second;
}

TEST(UiLayers, EachLayerDrawsOverTheOnesBeforeIt) {
  for (int i = 1; i < UiLayers::kCount; ++i) {
    const auto below = static_cast<UiLayer>(i - 1);
    const auto above = static_cast<UiLayer>(i);
    EXPECT_LT(UiLayers::Order(below), UiLayers::Order(above))
        << UiLayers::Name(above) << " ties with or draws under " << UiLayers::Name(below);
    EXPECT_NE(UiLayers::Name(below), UiLayers::Name(above));
  }
  // What the game relies on most: the error window over all, the bag over the battle, the
  // notices over the menus.
  for (int i = 0; i < UiLayers::kCount; ++i)
    EXPECT_LE(UiLayers::Order(static_cast<UiLayer>(i)), UiLayers::Order(UiLayer::ErrorWindow));
  EXPECT_GT(UiLayers::Order(UiLayer::Bag), UiLayers::Order(UiLayer::Battle));
  EXPECT_GT(UiLayers::Order(UiLayer::Notices), UiLayers::Order(UiLayer::InfoMenu));
}

struct Start {
  engine::PlatformType platform;
  bool title;  // the title screen's start, or a tester's new game
};

// The shipped game's screens, as the executable builds them, after the first frame.
class ShippedScreens : public ::testing::TestWithParam<Start> {
 protected:
  void SetUp() override {
    options_.headless = true;
    options_.newGame = !GetParam().title;
    options_.platform = GetParam().platform;
    options_.contentDir = ZEPH_CONTENT_DIR;
    dump_ = std::make_unique<app::StateDump>(h_.engine());
    setup_ = std::make_unique<app::GameSetup>(h_.engine(), options_);
    std::string error;
    ASSERT_TRUE(setup_->Start(*dump_, error)) << error;
    h_.Step();
  }

  // Every component T in every scene, shown or hidden.
  template <typename T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (const auto& scene : h_.engine().scenes())
      for (const auto& root : scene->roots()) root->GetComponentsInChildren(out);
    return out;
  }

 private:
  testkit::Harness h_;
  app::Options options_;
  std::unique_ptr<app::StateDump> dump_;
  std::unique_ptr<app::GameSetup> setup_;
};

// Which canvas covers which never rests on the order they were made in.
TEST_P(ShippedScreens, EveryCanvasDrawsAtALayerOfItsOwn) {
  std::map<int, std::string> taken;
  int drawn = 0;
  for (const engine::Canvas* canvas : All<engine::Canvas>()) {
    if (canvas->IsNested()) continue;  // drawn inside its parent's tree
    ++drawn;
    const std::string& name = canvas->gameObject().name;
    EXPECT_NE(LayerAt(canvas->sortOrder), nullptr)
        << name << " draws at " << canvas->sortOrder << ", which is no layer of UiLayers";
    auto [it, fresh] = taken.emplace(canvas->sortOrder, name);
    EXPECT_TRUE(fresh) << name << " and " << it->second << " both draw at " << canvas->sortOrder;
  }
  EXPECT_GE(drawn, 14);
  EXPECT_EQ(taken.count(UiLayers::Order(UiLayer::Title)), GetParam().title ? 1u : 0u);
  EXPECT_EQ(taken.count(UiLayers::Order(UiLayer::ErrorWindow)), 1u);
}

// Whatever the screen, a widget the keys can reach shows its focus in the palette's one tint.
TEST_P(ShippedScreens, FocusLooksTheSameOnEveryScreen) {
  const std::vector<engine::UiSelectable*> widgets = All<engine::UiSelectable>();
  EXPECT_GE(widgets.size(), 50u);
  for (const engine::UiSelectable* w : widgets) {
    if (w->navigation == engine::NavMode::None) continue;
    EXPECT_EQ(w->highlightedTint, engine::palette::focusTint) << w->gameObject().name;
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, ShippedScreens,
                         ::testing::Values(Start{engine::PlatformType::PC, false},
                                           Start{engine::PlatformType::Mobile, false},
                                           Start{engine::PlatformType::Watch, false},
                                           Start{engine::PlatformType::PC, true},
                                           Start{engine::PlatformType::Watch, true}),
                         [](const ::testing::TestParamInfo<Start>& info) {
                           return std::string(engine::PlatformTypeName(info.param.platform)) +
                                  (info.param.title ? "Title" : "NewGame");
                         });

}  // namespace
