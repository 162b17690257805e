/*
 * Exercises how pointers reach buttons and scroll views: which target a point hits, when press,
 * release and click fire, and how dragging, the wheel and focus move a scrolled list. Tests build
 * boxes on the fixture's canvas and call Layout before hitting them, or let h.Step run the frame
 * when events come through the engine's input. Events are checked through an ordered log, since
 * their sequence matters as much as their presence. ScrollTest adds a shared list that its tests
 * scroll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"

using engine::UiButton;
using engine::UiRect;
using engine::Vec2;

namespace {

// Records the events of named buttons in the order they came.
struct EventLog {
  std::vector<std::string> lines;
  void Watch(UiButton& b, const std::string& name) {
    // The handlers keep a pointer to this log, so it must stay alive and in place for as long as
    // the watched button can fire. The name is copied into each handler.
    b.OnPress.Subscribe([this, name] { lines.push_back(name + " press"); });
    b.OnRelease.Subscribe([this, name] { lines.push_back(name + " release"); });
    b.OnClick.Subscribe([this, name] { lines.push_back(name + " click"); });
  }
};

class PointerTest : public ::testing::Test, public uitest::UiFixture {};

TEST_F(PointerTest, TopmostTargetWinsAndHiddenOrNonTargetGraphicsDoNot) {
  auto& below = Button(*canvasObject, "below", {0, 0}, {100, 100});
  auto& above = Button(*canvasObject, "above", {50, 50}, {100, 100});
  auto& label = Box(above.gameObject(), "label", {0, 0}, {100, 100}).AddComponent<engine::UiText>();
  auto& overlay = Image(*canvasObject, "overlay", {0, 0}, {200, 200});
  // The overlay is the last sibling and covers both buttons, so the hits below succeed only if a
  // non-target image is passed over.
  overlay.raycastTarget = false;
  Layout();
  (void)label;  // texts are not targets: the hit goes through to the button under it

  // The buttons overlap from 50 to 100 on both axes, so (75, 75) lies in both while (25, 25) lies
  // in "below" alone.
  EXPECT_EQ(ui().Raycast({75, 75}).selectable, &above);  // later sibling on top
  EXPECT_EQ(ui().Raycast({25, 25}).selectable, &below);
  above.gameObject().SetActive(false);
  Layout();
  EXPECT_EQ(ui().Raycast({75, 75}).selectable, &below);
  // (140, 140) is inside the hidden button and the non-target overlay only, so the hit converts to
  // false.
  EXPECT_FALSE(ui().Raycast({140, 140}));

  overlay.raycastTarget = true;  // now it blocks everything under it, selecting nothing
  // A hit can be true with no selectable, so callers must test the two separately: true means
  // something blocks the point, not that it can be pressed.
  auto hit = ui().Raycast({25, 25});
  EXPECT_TRUE(hit);
  EXPECT_EQ(hit.selectable, nullptr);
}

TEST_F(PointerTest, HigherCanvasIsOnTopWhateverItsCreationOrder) {
  auto& high = h.engine().CreateObject("high");
  auto& highCanvas = high.AddComponent<engine::Canvas>();
  highCanvas.referenceResolution = {320, 180};
  highCanvas.sortOrder = 5;
  auto& low = h.engine().CreateObject("low");
  low.AddComponent<engine::Canvas>().referenceResolution = {320, 180};
  auto& onHigh = Button(high, "onHigh", {0, 0}, {50, 50});
  // All three buttons cover (10, 10). "low" is made after "high", so a rule that let the newest
  // canvas win would fail here.
  Button(low, "onLow", {0, 0}, {50, 50});
  Button(*canvasObject, "onFirst", {0, 0}, {50, 50});
  Layout();
  EXPECT_EQ(ui().Raycast({10, 10}).selectable, &onHigh);
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  struct Case {
    const char* name;
    Vec2 down, up;
    std::vector<std::string> want;
  };
  // Button a spans x 0 to 50 and b spans 100 to 150, so (110, 10) is on b and (250, 150) is on
  // neither. The release goes to the button that took the press, wherever the finger ends.
  const Case cases[] = {
      {"on a", {10, 10}, {20, 20}, {"a press", "a release", "a click"}},
      {"dragged from a to b", {10, 10}, {110, 10}, {"a press", "a release"}},
      {"dragged from b onto a", {110, 10}, {10, 10}, {"b press", "b release"}},
      {"from outside onto a", {250, 150}, {10, 10}, {}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps pointer state and buttons from carrying over into the next
    // one.
    uitest::UiFixture f;
    auto& a = f.Button(*f.canvasObject, "a", {0, 0}, {50, 50});
    auto& b = f.Button(*f.canvasObject, "b", {100, 0}, {50, 50});
    EventLog log;
    log.Watch(a, "a");
    log.Watch(b, "b");
    f.Layout();
    f.ui().PointerDown(0, c.down);
    f.ui().PointerMove(0, c.up);
    f.ui().PointerUp(0, c.up);
    EXPECT_EQ(log.lines, c.want) << c.name;
  }
}

TEST_F(PointerTest, DisabledButtonsBlockButDoNotReact) {
  auto& b = Button(*canvasObject, "b", {0, 0}, {50, 50});
  auto& under = Button(*canvasObject, "under", {0, 0}, {50, 50});
  // Index 0 puts "under" behind b; as the later sibling it would otherwise be on top and take the
  // click itself.
  under.gameObject().SetSiblingIndex(0);
  b.interactable = false;
  EventLog log;
  log.Watch(b, "b");
  log.Watch(under, "under");
  Layout();
  Click({10, 10});
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(b.CurrentTint(), b.disabledTint);
}

TEST_F(PointerTest, HidingAHeldButtonReleasesIt) {
  auto& b = Button(*canvasObject, "b", {0, 0}, {50, 50});
  EventLog log;
  log.Watch(b, "b");
  Layout();
  ui().PointerDown(0, {10, 10});
  b.gameObject().SetActive(false);
  ui().PointerUp(0, {10, 10});
  // The finger goes up where it went down, yet no click follows, because the button was hidden in
  // between. The release must still come so that listeners are not left holding.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"b press", "b release"}));
}

TEST_F(PointerTest, TwoFingersPressTwoButtonsThroughTheInput) {
  auto& left = Button(*canvasObject, "left", {0, 100}, {60, 60});
  auto& right = Button(*canvasObject, "right", {250, 100}, {60, 60});
  EventLog log;
  log.Watch(left, "left");
  log.Watch(right, "right");
  auto& input = h.engine().input();
  input.SetPointer(1, {20, 120}, true);
  // Stepping after each change keeps the two presses in separate frames, which fixes the order the
  // log expects.
  h.Step();
  input.SetPointer(2, {270, 120}, true);
  h.Step();
  EXPECT_TRUE(left.IsPressed());
  EXPECT_TRUE(right.IsPressed());
  // The button shows its state by setting the tint of the UiImage on its own object.
  EXPECT_EQ(left.gameObject().GetComponent<engine::UiImage>()->tint, left.pressedTint);
  input.SetPointer(1, {20, 120}, false);
  h.Step();
  EXPECT_FALSE(left.IsPressed());
  EXPECT_TRUE(right.IsPressed());  // the other finger still holds its own button
  input.SetPointer(2, {270, 120}, false);
  h.Step();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"left press", "right press", "left release",
                                                 "left click", "right release", "right click"}));
}

TEST_F(PointerTest, MouseHoverHighlightsAndLeavingTheWindowClearsIt) {
  auto& b = Button(*canvasObject, "b", {0, 0}, {50, 50});
  auto& input = h.engine().input();
  // A pointer that is present but not down only hovers.
  input.SetPointer(engine::Pointer::kMouseId, {10, 10}, false);
  h.Step();
  EXPECT_TRUE(b.IsHovered());
  EXPECT_EQ(b.gameObject().GetComponent<engine::UiImage>()->tint, b.highlightedTint);
  input.RemovePointer(engine::Pointer::kMouseId);
  h.Step(2);
  EXPECT_FALSE(b.IsHovered());
}

class ScrollTest : public ::testing::Test, public uitest::UiFixture {
 protected:
  // The content is 200 high in a viewport of 50, so the vertical offset runs from 0 to 150. Row i
  // starts at 20 * i in the content, and at 20 * i minus the offset on the canvas.
  ScrollTest() {
    auto& viewObj = Box(*canvasObject, "view", {0, 0}, {100, 50});
    view = &viewObj.AddComponent<engine::UiScrollView>();
    auto& contentObj = Box(viewObj, "content", {0, 0}, {100, 200});
    view->content = contentObj.GetComponent<UiRect>();
    for (int i = 0; i < 10; ++i) {
      rows.push_back(&Button(contentObj, "row" + std::to_string(i), {0, i * 20.f}, {100, 20}));
    }
    Layout();
  }
  engine::UiScrollView* view;
  std::vector<UiButton*> rows;
};

TEST_F(ScrollTest, OffsetIsClampedToTheContent) {
  view->SetOffset({30, -10});
  Layout();
  EXPECT_EQ(view->offset(), (Vec2{0, 0}));  // not horizontal, not above the top
  view->ScrollBy({0, 500});
  Layout();
  // The limit is 200 - 50 = 150, which leaves row 9, at 180 in the content, at y 30.
  EXPECT_EQ(view->offset(), (Vec2{0, 150}));
  EXPECT_FLOAT_EQ(rows[9]->Rect()->worldRect().y, 180 - 150);
  // Content shrinking below the viewport brings the offset back to 0 at the next layout.
  view->content->sizeDelta.y = 40;
  Layout();
  EXPECT_EQ(view->offset(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, HitsOutsideTheViewportAreClipped) {
  // Row 2 spans 40 to 60, so it is cut by the viewport's edge at 50 and can still be hit above it.
  EXPECT_EQ(ui().Raycast({10, 45}).selectable, rows[2]);
  EXPECT_FALSE(ui().Raycast({10, 65}));  // row 3 lies there, but outside the viewport
}

TEST_F(ScrollTest, ScrollToShowsARowAndNavigationFollowsFocus) {
  view->ScrollTo(*rows[5]->Rect());
  Layout();
  EXPECT_FLOAT_EQ(view->offset().y, 70);  // row 5's bottom (120) meets the viewport's (50)
  view->ScrollTo(*rows[1]->Rect());
  Layout();
  // With the offset at 70, row 1 (20 to 40) is above the viewport, so its top is aligned instead
  // of its bottom.
  EXPECT_FLOAT_EQ(view->offset().y, 20);

  ui().SetFocus(rows[3]);
  ui().Navigate(engine::NavDirection::Down);
  Layout();
  EXPECT_EQ(ui().Focused(), rows[4]);
  // Row 4 ends at 100, so the view moves just far enough to show it: 100 - 50 = 50.
  EXPECT_FLOAT_EQ(view->offset().y, 50);
}

TEST_F(ScrollTest, DraggingScrollsAndCancelsTheClickBelow) {
  EventLog log;
  log.Watch(*rows[1], "row1");
  int started = 0;
  view->OnScrollStarted.Subscribe([&] { ++started; });
  ui().PointerDown(0, {50, 30});
  ui().PointerMove(0, {50, 28});  // within the threshold: still a press
  EXPECT_TRUE(rows[1]->IsPressed());
  ui().PointerMove(0, {50, 10});
  ui().PointerUp(0, {50, 10});
  Layout();
  EXPECT_EQ(started, 1);
  // The offset is the whole way from the press, 30 - 10 = 20, including the 2 units moved before
  // the drag began. The finger is then over content y 10 + 20 = 30, still row1, yet no click is
  // logged.
  EXPECT_FLOAT_EQ(view->offset().y, 20);  // the content followed the finger up
  EXPECT_EQ(log.lines, (std::vector<std::string>{"row1 press", "row1 release"}));
}

TEST_F(ScrollTest, WheelOverTheViewScrollsItAndCountsAsAScroll) {
  int started = 0;
  view->OnScrollStarted.Subscribe([&] { ++started; });
  auto& input = h.engine().input();
  input.SetPointer(engine::Pointer::kMouseId, {50, 20}, false);
  input.AddScroll({0, -2});  // two steps toward the user: further down the list
  h.Step();
  // The wheel's sign is turned round, so -2 moves the offset by +2 steps. The check holds only
  // while two steps fit in the 150 of scroll range.
  EXPECT_FLOAT_EQ(view->offset().y, 2 * ui().wheelStep);
  EXPECT_EQ(started, 1);
  input.SetPointer(engine::Pointer::kMouseId, {200, 20}, false);  // off the view
  input.AddScroll({0, 5});
  h.Step();
  // x 200 is outside the 100 wide view; had the positive scroll reached it, the offset would have
  // dropped.
  EXPECT_FLOAT_EQ(view->offset().y, 2 * ui().wheelStep);
}

}  // namespace
