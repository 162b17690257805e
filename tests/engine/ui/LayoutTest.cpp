/*
 * Tests the arithmetic that turns canvas, anchor and list settings into rectangles. The scale rule
 * is first checked as a plain function; the other tests build boxes on a canvas, set their fields,
 * call Layout() and compare the resulting world rectangles. A changed field shows in those
 * rectangles after the next Layout(), so the tests lay out again after each change. World
 * rectangles are in the canvas's reference pixels, with y growing downwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiGridList.h"
#include "engine/ui/UiVerticalList.h"

using engine::Canvas;
using engine::CanvasScaleMode;
using engine::UiRect;
using engine::UiRectF;
using engine::Vec2;

namespace {

// Compares with a tolerance because widths such as 1280 / 3 have no exact float value.
void ExpectRect(const UiRectF& r, UiRectF want) {
  EXPECT_NEAR(r.x, want.x, 1e-3f);
  EXPECT_NEAR(r.y, want.y, 1e-3f);
  EXPECT_NEAR(r.width, want.width, 1e-3f);
  EXPECT_NEAR(r.height, want.height, 1e-3f);
}

struct ScaleCase {
  CanvasScaleMode mode;
  float match;
  Vec2 screen;
  float want;
};

// Each case compares the screen with a 320 x 180 reference. A match of 0 follows the width, 1 the
// height, and values between blend the base-2 logarithms of the two ratios: for 1280 x 180 these
// are 2 and 0, so a match of 0.25 gives 2^1.5 = 2.828. An empty screen gives 1, as it has no
// usable ratio.
TEST(CanvasScale, FollowsTheScaleRuleOfEachMode) {
  const Vec2 ref{320, 180};
  const ScaleCase cases[] = {
      {CanvasScaleMode::MatchWidthOrHeight, 0, {640, 360}, 2},
      {CanvasScaleMode::MatchWidthOrHeight, 0, {640, 180}, 2},      // width only
      {CanvasScaleMode::MatchWidthOrHeight, 1, {640, 180}, 1},      // height only
      {CanvasScaleMode::MatchWidthOrHeight, 0.5f, {1280, 180}, 2},  // 2^lerp(2, 0, .5)
      {CanvasScaleMode::MatchWidthOrHeight, 0.25f, {1280, 180}, 2.828427f},
      {CanvasScaleMode::Expand, 0, {640, 200}, 200.f / 180.f},  // min
      {CanvasScaleMode::Shrink, 0, {640, 200}, 2},              // max
      {CanvasScaleMode::MatchWidthOrHeight, 0, {0, 0}, 1},      // minimised window
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Canvas::ComputeScale(c.mode, c.match, c.screen, ref), c.want, 1e-4f)
        << "mode " << static_cast<int>(c.mode) << " match " << c.match << " screen " << c.screen.x
        << "x" << c.screen.y;
  }
}

TEST(CanvasScale, CanvasCoversTheWholeScreenInReferencePixels) {
  uitest::UiFixture f;
  f.canvas->matchWidthOrHeight = 1;  // follow the height
  f.ui().SetScreenSize(1280, 540);
  auto& stretched = f.Box(*f.canvasObject, "panel", {}, {});
  // Makes the panel fill its parent, so that its rectangle shows the size of the canvas itself.
  stretched.GetComponent<UiRect>()->Stretch();
  f.Layout();
  // 540 / 180 = 3, and the same factor divides the width of 1280.
  EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 3);
  ExpectRect(stretched.GetComponent<UiRect>()->worldRect(), {0, 0, 1280.f / 3, 180});
  EXPECT_FLOAT_EQ(f.ui().PointerScale(), 3);
}

struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  UiRectF want;  // in a 200 x 100 parent at the canvas origin
};

// The size is the part of the parent between the anchors plus sizeDelta, and the position places
// the pivot relative to the anchors. For the bottom-right case x = 200 - 10 - 40 = 150; for the
// stretched one the width is 200 - 20 = 180, centred at 100, so x = 10.
TEST(UiRectLayout, AnchorsPivotPositionAndSize) {
  const AnchorCase cases[] = {
      {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20}, {80, 40, 40, 20}},
      {"top-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {10, 5, 40, 20}},
      {"bottom-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {150, 75, 40, 20}},
      {"stretch less insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
      {"top bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 16}, {0, 0, 200, 16}},
      {"pivot moves with position",
       {.5f, .5f},
       {.5f, .5f},
       {1, 0},
       {5, 0},
       {40, 20},
       {65, 50, 40, 20}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case, so that no boxes or settings carry over.
    uitest::UiFixture f;
    auto& parent = f.Box(*f.canvasObject, "parent", {0, 0}, {200, 100});
    auto& child = parent.CreateChild("child").AddComponent<UiRect>();
    child.anchorMin = c.anchorMin;
    child.anchorMax = c.anchorMax;
    child.pivot = c.pivot;
    child.anchoredPosition = c.position;
    child.sizeDelta = c.sizeDelta;
    f.Layout();
    // Names the case in a failure message, which would otherwise point only into the shared
    // helper.
    SCOPED_TRACE(c.name);
    ExpectRect(child.worldRect(), c.want);
  }
}

TEST(UiRectLayout, NestedRectsScaleAndObjectOffsets) {
  uitest::UiFixture f;
  auto& outer = f.Box(*f.canvasObject, "outer", {20, 10}, {100, 60});
  auto& inner = f.Box(outer, "inner", {10, 10}, {50, 20});
  auto& leaf = f.Box(inner, "leaf", {5, 5}, {10, 10});
  f.Layout();
  // Unscaled offsets simply add up: 20 + 10 + 5 = 35 and 10 + 10 + 5 = 25.
  ExpectRect(leaf.GetComponent<UiRect>()->worldRect(), {35, 25, 10, 10});

  // Scaling the outer panel about its centre (70, 40) halves everything inside it, and
  // an object offset (what position tweens write) moves a widget on top of its layout.
  outer.GetComponent<UiRect>()->pivot = {0.5f, 0.5f};
  // Moving the pivot to the centre alone would shift the panel. Its centre is 20 + 50 and 10 + 30,
  // so this keeps it in place.
  outer.GetComponent<UiRect>()->anchoredPosition = {70, 40};
  outer.localScale = {0.5f, 0.5f};
  leaf.localPosition = {2, 0};
  f.Layout();
  ExpectRect(outer.GetComponent<UiRect>()->worldRect(), {45, 25, 50, 30});
  // The leaf lies 10 + 5 + 2 = 17 across and 15 down inside the panel, and both are halved along
  // with its size.
  ExpectRect(leaf.GetComponent<UiRect>()->worldRect(), {45 + 8.5f, 25 + 7.5f, 5, 5});
  // size() is the size before scaling, unlike the world rectangle.
  EXPECT_EQ(leaf.GetComponent<UiRect>()->size(), (Vec2{10, 10}));

  // A zero scale (a panel that grows in from nothing) covers no area at all.
  outer.localScale = {0, 1};
  f.Layout();
  EXPECT_FLOAT_EQ(leaf.GetComponent<UiRect>()->worldRect().width, 0);
  EXPECT_FALSE(
      leaf.GetComponent<UiRect>()->Contains(leaf.GetComponent<UiRect>()->worldRect().Center()));
}

TEST(UiListLayout, VerticalListStacksShownChildrenAndFitsItsHeight) {
  uitest::UiFixture f;
  auto& listObj = f.Box(*f.canvasObject, "list", {10, 10}, {100, 0});
  auto& list = listObj.AddComponent<engine::UiVerticalList>();
  list.padding = {4, 3, 4, 5};
  list.spacing = 2;
  list.fitContent = true;
  auto& a = f.Box(listObj, "a", {}, {0, 10});
  auto& hidden = f.Box(listObj, "hidden", {}, {0, 50});
  auto& b = f.Box(listObj, "b", {}, {0, 20});
  // A hidden child takes up neither its height nor a gap, so b follows a directly.
  hidden.SetActive(false);
  f.Layout();
  // The padding insets the child: x = 10 + 4, y = 10 + 3, and the width is 100 - 4 - 4 = 92,
  // although the child itself asked for none.
  ExpectRect(a.GetComponent<UiRect>()->worldRect(), {14, 13, 92, 10});
  // 13 + 10 + 2 = 25: the top of a, its height and one gap.
  ExpectRect(b.GetComponent<UiRect>()->worldRect(), {14, 25, 92, 20});
  EXPECT_FLOAT_EQ(listObj.GetComponent<UiRect>()->worldRect().height, 3 + 10 + 2 + 20 + 5);
}

TEST(UiListLayout, GridFillsRowsAndFitsColumnsToWidth) {
  uitest::UiFixture f;
  auto& gridObj = f.Box(*f.canvasObject, "grid", {0, 0}, {100, 0});
  auto& grid = gridObj.AddComponent<engine::UiGridList>();
  grid.cellSize = {20, 10};
  grid.spacing = {5, 2};
  grid.padding = {5, 5, 5, 5};
  grid.fitContent = true;
  for (int i = 0; i < 7; ++i) f.Box(gridObj, "cell" + std::to_string(i), {}, {});
  f.Layout();
  // (90 + 5) / 25 = 3 whole columns: 7 cells make 3 rows.
  EXPECT_EQ(grid.ColumnsFor(100), 3);
  // Cell 4 is the second in the second row. Cells repeat every 25 across and 12 down, so it starts
  // at 5 + 25 and 5 + 12.
  ExpectRect(gridObj.Child(4)->GetComponent<UiRect>()->worldRect(), {30, 17, 20, 10});
  ExpectRect(gridObj.Child(6)->GetComponent<UiRect>()->worldRect(), {5, 29, 20, 10});
  EXPECT_FLOAT_EQ(gridObj.GetComponent<UiRect>()->worldRect().height, 5 + 3 * 10 + 2 * 2 + 5);

  // A set column count overrides the fit to the width: the seventh cell stays in the first row at
  // 5 + 6 * 25 = 155, beyond the grid's width of 100.
  grid.columns = 7;
  f.Layout();
  ExpectRect(gridObj.Child(6)->GetComponent<UiRect>()->worldRect(), {155, 5, 20, 10});
}

}  // namespace
