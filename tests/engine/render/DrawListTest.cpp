/*
 * Checks what a frame draws and in which order, along with lamp counts and the float values a
 * sprite's material holds. Sprite and Tiles place renderers that use a built-in frame, so no art
 * has to be loaded. Drawn runs one frame and turns its draw list into object names from back to
 * front, which the tests compare whole. The platform's counters describe the last frame, so they
 * are read after a step or a call to Drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Lamp.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"
#include "testkit/Harness.h"

using engine::DrawItem;
using engine::SpriteRenderer;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  engine::Engine& eng() { return h.engine(); }

  SpriteRenderer& Sprite(const std::string& name, const std::string& layer, int order,
                         engine::Vec2 pos = {}) {
    auto& o = eng().CreateObject(name);
    o.SetPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>(std::string(engine::kWhiteFrame));
    r.SetSortingLayer(layer);
    r.sortingOrder = order;
    return r;
  }

  // Fills a row of cells at y = 0. With zero cells the map starts empty and the test fills it
  // itself.
  engine::Tilemap& Tiles(const std::string& name, const std::string& layer, int cells) {
    auto& map = eng().CreateObject(name).AddComponent<engine::Tilemap>();
    map.sortingLayerName = layer;
    auto tile = std::make_shared<engine::Tile>();
    tile->sprite = std::string(engine::kWhiteFrame);
    for (int x = 0; x < cells; ++x) map.SetTile({x, 0}, tile);
    return map;
  }

  // Names of what the last frame drew, back to front.
  std::vector<std::string> Drawn() {
    // Each call advances the engine by a frame, which also lets pending changes such as Destroy
    // take effect.
    h.Step();
    std::vector<std::string> names;
    for (const DrawItem& item : eng().render().drawList()) {
      // An item carries either a sprite or a tile map. The cast gives both branches the common
      // base type that the conditional needs.
      const engine::Component* c =
          item.sprite ? static_cast<const engine::Component*>(item.sprite) : item.tiles;
      names.push_back(c->gameObject().name);
    }
    return names;
  }

  testkit::Harness h;
};

using Names = std::vector<std::string>;

TEST_F(DrawListTest, LayersThenOrdersDecideWhatIsInFront) {
  Sprite("weather", "Weather", -5);
  Sprite("ground2", "Ground", 2);
  Sprite("player", "Player", 0);
  Sprite("ground1", "Ground", 1);
  // Order 99 does not bring it forward: orders are compared only between things on the same layer.
  Sprite("background", "Background", 99);
  EXPECT_EQ(Drawn(), (Names{"background", "ground1", "ground2", "player", "weather"}));
}

TEST_F(DrawListTest, FiguresLowerOnScreenAreDrawnLater) {
  for (auto [name, y] : {std::pair{"mid", 0.f}, {"low", -2.f}, {"high", 3.f}}) {
    Sprite(name, "Player", 0, {0, y}).sortByY = true;
  }
  EXPECT_EQ(Drawn(), (Names{"high", "mid", "low"}));
  // Walking below the others brings the figure to the front.
  eng().activeScene().Find("high")->SetPosition({0, -3});
  EXPECT_EQ(Drawn(), (Names{"mid", "low", "high"}));
}

TEST_F(DrawListTest, YSortStaysInsideItsLayerAndOrder) {
  Sprite("front_order", "Player", 1, {0, 2}).sortByY = true;
  Sprite("figure", "Player", 0, {0, -2}).sortByY = true;
  // Lowest on the screen, yet drawn first, because its y is not used for sorting and such sprites
  // go behind the y-sorted ones of the same layer and order.
  Sprite("flat", "Player", 0, {0, -3});
  EXPECT_EQ(Drawn(), (Names{"flat", "figure", "front_order"}));
}

TEST_F(DrawListTest, HiddenDisabledAndDestroyedThingsAreNotDrawn) {
  auto& parent = eng().CreateObject("parent");
  auto& child = parent.CreateChild("child");
  // The parent has no renderer of its own. It is there to show that hiding it hides the child.
  child.AddComponent<SpriteRenderer>(std::string(engine::kWhiteFrame));
  Sprite("disabled", "Player", 0).SetEnabled(false);
  // Fully transparent, so it is left out of the list and not merely invisible in it.
  Sprite("clear", "Player", 0).color.a = 0;
  Sprite("no_sprite", "Player", 0).SetSprite("");
  auto& shown = Sprite("shown", "Player", 0);
  EXPECT_EQ(Drawn(), (Names{"child", "shown"}));

  parent.SetActive(false);
  eng().Destroy(shown.gameObject());
  EXPECT_EQ(Drawn(), Names{});
  parent.SetActive(true);
  EXPECT_EQ(Drawn(), Names{"child"});
}

TEST_F(DrawListTest, TileLayersSortAmongSprites) {
  Sprite("figure", "Player", 0);
  Tiles("above", "Above", 3);
  Tiles("ground", "Ground", 3);
  auto& hidden = Tiles("hidden", "Ground", 3);
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Drawn(), (Names{"ground", "figure", "above"}));
  EXPECT_EQ(h.platform().lastFrame().tileLayersDrawn, 2);
  // Two visible maps of 3 cells each. The hidden map adds to neither counter.
  EXPECT_EQ(h.platform().lastFrame().tilesDrawn, 6);
  EXPECT_EQ(h.platform().lastFrame().spritesDrawn, 1);
}

TEST_F(DrawListTest, OffViewThingsAreLeftOut) {
  auto& cam = eng().CreateObject("camera").AddComponent<engine::Camera>();
  (void)cam;
  Sprite("near", "Player", 0, {1, 1});
  Sprite("far", "Player", 0, {500, 0});
  auto& map = Tiles("map", "Ground", 0);
  auto tile = std::make_shared<engine::Tile>();
  tile->sprite = std::string(engine::kWhiteFrame);
  // Runs from -200 to 199, with the camera at the origin, so the row sticks out far on both sides.
  for (int x = -200; x < 200; ++x) map.SetTile({x, 0}, tile);
  EXPECT_EQ(Drawn(), (Names{"map", "near"}));
  // Only the cells around the view count, not the whole 400-cell row.
  int tiles = h.platform().lastFrame().tilesDrawn;
  EXPECT_GT(tiles, 10);
  // A loose range, so the test does not depend on the exact margin around the view.
  EXPECT_LT(tiles, 60);
}

TEST_F(DrawListTest, UnknownSortingLayerDrawsOnDefaultAndIsReportedOnce) {
  Sprite("ground", "Ground", 0);
  Sprite("typo", "Grund", 0);
  Sprite("background", "Background", 0);
  // The fallback layer lies between Background and Ground, which is why the misspelt sprite lands
  // in the middle.
  EXPECT_EQ(Drawn(), (Names{"background", "typo", "ground"}));
  // Together with the frame in Drawn this makes four frames with the unknown name, but one error.
  h.Step(3);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("Grund"), std::string::npos);
}

TEST_F(DrawListTest, SortingLayersCanBeReplaced) {
  Sprite("a", "Sky", 0);
  Sprite("b", "Earth", 0);
  // Set before the first frame is drawn. The names chosen above are unknown until then, and the
  // last check needs them to go unreported.
  eng().render().SetSortingLayers({"Default", "Earth", "Sky"});
  EXPECT_EQ(Drawn(), (Names{"b", "a"}));
  // The sprites are not touched, so their layer names must be looked up again when the list of
  // layers changes.
  eng().render().SetSortingLayers({"Default", "Sky", "Earth"});
  EXPECT_EQ(Drawn(), (Names{"a", "b"}));
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(DrawListTest, LampsCountOnlyInTheDark) {
  auto& lamp = eng().CreateObject("lamp").AddComponent<engine::Lamp>();
  // With the light left at its default the lamp is enabled but not counted.
  h.Step();
  EXPECT_EQ(h.platform().lastFrame().lampsDrawn, 0);
  eng().render().globalLightIntensity = 0.2f;
  h.Step();
  EXPECT_TRUE(h.platform().lastFrame().lightingActive);
  EXPECT_EQ(h.platform().lastFrame().lampsDrawn, 1);
  lamp.SetEnabled(false);
  h.Step();
  EXPECT_EQ(h.platform().lastFrame().lampsDrawn, 0);
}

TEST_F(DrawListTest, MaterialFloatsReadBackAndUnsetNamesReadZero) {
  auto& r = Sprite("mon", "Player", 0);
  r.SetFloat("_HologramFade", 0.25f);
  // Writing a name twice replaces its value and uses one slot, so the count at the end is 2.
  // Asking for an unset name must not add a slot either.
  r.SetFloat("_HologramFade", 0.5f);
  r.SetFloat("_BurnFade", 1);
  EXPECT_FLOAT_EQ(r.GetFloat("_HologramFade"), 0.5f);
  EXPECT_FLOAT_EQ(r.GetFloat("_BurnFade"), 1);
  EXPECT_FLOAT_EQ(r.GetFloat("_GlitchFade"), 0);
  EXPECT_FALSE(r.HasFloat("_GlitchFade"));
  EXPECT_EQ(r.materialFloatCount(), 2);
}

TEST_F(DrawListTest, MaterialFullIsReportedOnceAndKeepsItsValues) {
  auto& r = Sprite("mon", "Player", 0);
  // The first kMaxMaterialFloats names fill the slots and the last three find no room. That makes
  // three failures but one error.
  for (int i = 0; i < SpriteRenderer::kMaxMaterialFloats + 3; ++i) {
    r.SetFloat("_P" + std::to_string(i), static_cast<float>(i));
  }
  EXPECT_EQ(h.errors().size(), 1u);
  EXPECT_FLOAT_EQ(r.GetFloat("_P1"), 1);
  // The first name that did not fit. It reads as unset, and no earlier value was pushed out for
  // it.
  EXPECT_FLOAT_EQ(r.GetFloat("_P" + std::to_string(SpriteRenderer::kMaxMaterialFloats)), 0);
}

}  // namespace

TEST_F(DrawListTest, TileLayersOfAdditiveScenesAreDrawn) {
  eng().RegisterScene("neighbour", [](engine::Engine& e, engine::Scene& scene) {
    // Created through the scene passed in, so the map belongs to the neighbour and not to the
    // active scene.
    auto& map = scene.CreateObject("next_map").AddComponent<engine::Tilemap>();
    map.sortingLayerName = "Ground";
    auto tile = std::make_shared<engine::Tile>();
    tile->sprite = std::string(engine::kWhiteFrame);
    map.SetTile({1, 1}, tile);
    (void)e;
  });
  Tiles("here", "Ground", 2);
  // The second argument loads the scene beside the active one. The map "here" therefore survives
  // and is drawn first, as layer and order are equal.
  ASSERT_TRUE(eng().LoadScene("neighbour", true));
  EXPECT_EQ(Drawn(), (Names{"here", "next_map"}));
}
