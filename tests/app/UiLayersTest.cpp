#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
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

// Every canvas that draws on its own (not inside another's tree), shown or hidden.
void CollectCanvases(engine::GameObject& o, std::vector<engine::Canvas*>& out) {
  if (auto* canvas = o.GetComponent<engine::Canvas>(); canvas && !canvas->IsNested())
    out.push_back(canvas);
  for (const auto& child : o.children()) CollectCanvases(*child, out);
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

// The game as the executable builds it: every canvas draws at a layer of the table, and no
// two canvases share one, so which covers which never rests on the order they were made in.
class ShippedCanvases : public ::testing::TestWithParam<Start> {};

TEST_P(ShippedCanvases, DrawAtLayersOfTheTableAndNeverTie) {
  testkit::Harness h;
  app::Options options;
  options.headless = true;
  options.newGame = !GetParam().title;
  options.platform = GetParam().platform;
  options.contentDir = ZEPH_CONTENT_DIR;
  app::StateDump dump(h.engine());
  app::GameSetup setup(h.engine(), options);
  std::string error;
  ASSERT_TRUE(setup.Start(dump, error)) << error;
  h.Step();

  std::vector<engine::Canvas*> canvases;
  for (const auto& scene : h.engine().scenes())
    for (const auto& root : scene->roots()) CollectCanvases(*root, canvases);
  ASSERT_GE(canvases.size(), 14u);

  std::map<int, std::string> taken;
  for (const engine::Canvas* canvas : canvases) {
    const std::string& name = canvas->gameObject().name;
    EXPECT_NE(LayerAt(canvas->sortOrder), nullptr)
        << name << " draws at " << canvas->sortOrder << ", which is no layer of UiLayers";
    auto [it, fresh] = taken.emplace(canvas->sortOrder, name);
    EXPECT_TRUE(fresh) << name << " and " << it->second << " both draw at " << canvas->sortOrder;
  }
  const bool hasTitle = taken.count(UiLayers::Order(UiLayer::Title)) > 0;
  EXPECT_EQ(hasTitle, GetParam().title);
  EXPECT_EQ(taken.count(UiLayers::Order(UiLayer::ErrorWindow)), 1u);
}

INSTANTIATE_TEST_SUITE_P(Platforms, ShippedCanvases,
                         ::testing::Values(Start{engine::PlatformType::PC, false},
                                           Start{engine::PlatformType::Mobile, false},
                                           Start{engine::PlatformType::Watch, false},
                                           Start{engine::PlatformType::PC, true},
                                           Start{engine::PlatformType::Watch, true}));

}  // namespace
