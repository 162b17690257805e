/*
 * Checks how focus moves between widgets and how the slider, toggle and input field react to keys
 * and pointers, all in a headless engine. Some tests call the UI system directly with SetFocus,
 * Navigate, Submit or pointer events and see the result at once. Others set key, pointer or text
 * state on the input, which takes effect only when h.Step() runs a frame. Widgets sit at fixed
 * pixel positions, so the expected neighbours and values follow from plain arithmetic. Widgets
 * driven directly need a Layout() or a step after they are created, before the first pointer
 * event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

using engine::Key;
using engine::NavDirection;
using engine::UiButton;
using engine::Vec2;

namespace {

// GoogleTest builds a new fixture for each test, so focus, navigation modes and hidden buttons
// never carry over from one test to the next.
class FocusTest : public ::testing::Test, public uitest::UiFixture {
 protected:
  // Three columns, two rows of 40 x 20 buttons, 60 apart across and 40 down:
  //   b0 b1 b2
  //   b3 b4 b5
  FocusTest() {
    for (int i = 0; i < 6; ++i) {
      // Integer division gives the row and the remainder the column: b5 has column 2 and row 1, so
      // its top-left is (140, 60).
      Vec2 at{20 + (i % 3) * 60.f, 20 + (i / 3) * 40.f};
      grid.push_back(&Button(*canvasObject, "b" + std::to_string(i), at, {40, 20}));
    }
    Layout();
  }
  // Null when nothing has focus, and also when the focused widget is not a button; tests that
  // focus other widgets compare ui().Focused() itself.
  UiButton* FocusedButton() { return dynamic_cast<UiButton*>(ui().Focused()); }
  std::vector<UiButton*> grid;
};

TEST_F(FocusTest, AutomaticNavigationPicksTheNearestInThatDirection) {
  struct Case {
    int from;
    NavDirection dir;
    int want;  // -1: focus stays
  };
  // Moves at the edge of the grid do not wrap: Right from b2 reaches neither b0 nor b3.
  const Case cases[] = {
      {0, NavDirection::Right, 1}, {1, NavDirection::Right, 2}, {2, NavDirection::Right, -1},
      {4, NavDirection::Up, 1},    {1, NavDirection::Down, 4},  {5, NavDirection::Left, 4},
      {3, NavDirection::Up, 0},    {0, NavDirection::Left, -1},
  };
  for (const auto& c : cases) {
    // Each case sets its own start, so a wrong move in one does not shift the next.
    ui().SetFocus(grid[static_cast<size_t>(c.from)]);
    bool moved = ui().Navigate(c.dir);
    UiButton* want =
        c.want < 0 ? grid[static_cast<size_t>(c.from)] : grid[static_cast<size_t>(c.want)];
    EXPECT_EQ(FocusedButton(), want) << "from b" << c.from << " dir " << static_cast<int>(c.dir);
    EXPECT_EQ(moved, c.want >= 0);
  }
}

TEST_F(FocusTest, LinksHiddenAndUnfocusableSelectables) {
  grid[1]->navigation = engine::NavMode::None;
  ui().SetFocus(grid[0]);
  ui().Navigate(NavDirection::Right);
  EXPECT_EQ(FocusedButton(), grid[2]);  // skips the one keys cannot reach

  grid[2]->navigation = engine::NavMode::Explicit;
  // The link goes to b3, not to b5 straight below b2, so the Down press shows that the link wins
  // over position.
  grid[2]->selectOnDown = grid[3];
  ui().Navigate(NavDirection::Left);
  EXPECT_EQ(FocusedButton(), grid[2]);  // explicit without a left link: stays
  ui().Navigate(NavDirection::Down);
  EXPECT_EQ(FocusedButton(), grid[3]);

  grid[3]->gameObject().SetActive(false);
  EXPECT_EQ(ui().Focused(), nullptr);  // hidden things never keep focus
  ui().SetFocus(grid[0]);
  // With b3 hidden, nothing is left straight below b0; b4, one column over, is nearer than b5.
  ui().Navigate(NavDirection::Down);
  EXPECT_EQ(FocusedButton(), grid[4]);
}

TEST_F(FocusTest, HeldKeyMovesAtOnceThenRepeatsAndReturnSubmits) {
  std::vector<UiButton*> extra;
  // A column right of the grid at y 20, 50, 80 and 110, leaving room for three moves down from the
  // first.
  for (int i = 0; i < 4; ++i)
    extra.push_back(&Button(*canvasObject, "x", {260, 20 + i * 30.f}, {40, 20}));
  int clicks = 0;
  extra[3]->OnClick.Subscribe([&] { ++clicks; });
  ui().SetFocus(extra[0]);
  auto& input = h.engine().input();
  input.SetKey(Key::Down, true);
  h.Step();
  EXPECT_EQ(FocusedButton(), extra[1]);
  h.Step(22);  // 23 frames: before the 0.4 s delay ends
  EXPECT_EQ(FocusedButton(), extra[1]);
  // Frame 25 is 24 frames after the press, which is 0.4 s at 60 frames a second, so the first
  // repeat has come.
  h.Step(2);
  EXPECT_EQ(FocusedButton(), extra[2]);
  h.Step(6);  // 0.1 s later
  EXPECT_EQ(FocusedButton(), extra[3]);
  // Down is let go in the same frame Return goes down, so focus rests on extra[3] and that button
  // gets the submit.
  input.SetKey(Key::Down, false);
  input.SetKey(Key::Return, true);
  h.Step();
  EXPECT_EQ(clicks, 1);
  h.Step(3);  // held, not pressed again
  EXPECT_EQ(clicks, 1);
}

TEST_F(FocusTest, PressesTakeFocusOnlyWhenAskedTo) {
  ui().SetFocus(grid[0]);
  Click({30, 70});                      // b3
  EXPECT_EQ(FocusedButton(), grid[0]);  // a later interact key must not click b3 again
  ui().focusOnPress = true;
  Click({30, 70});
  EXPECT_EQ(FocusedButton(), grid[3]);
}

TEST_F(FocusTest, CancelKeyRaisesOnCancel) {
  int cancels = 0;
  ui().OnCancel.Subscribe([&] { ++cancels; });
  h.engine().input().SetKey(Key::Escape, true);
  // Escape stays down for all three frames, yet only the press counts.
  h.Step(3);
  EXPECT_EQ(cancels, 1);
}

// The ring shows on the focused widget only, and follows the focus.
TEST_F(FocusTest, TheFocusRingShowsOnTheFocusedWidgetOnly) {
  std::vector<engine::GameObject*> rings;
  for (UiButton* b : grid) rings.push_back(&engine::uibuild::FocusRing(*b));
  // Reads the active flags afresh at each call; the rings are updated by the step before it.
  auto shown = [&] {
    std::vector<bool> out;
    for (engine::GameObject* r : rings) out.push_back(r->activeSelf());
    return out;
  };
  h.Step();
  EXPECT_EQ(shown(), std::vector<bool>(6, false));
  ui().SetFocus(grid[0]);
  h.Step();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false, false}));
  ui().Navigate(NavDirection::Down);
  h.Step();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, false, false}));
  // The ring belongs to a button, so it must not take the pointer hits meant for that button.
  EXPECT_FALSE(rings[3]->GetComponent<engine::UiImage>()->raycastTarget);
}

// Typing letters (WASD too) stays in the field; an arrow key or the d-pad ends the edit and
// moves on.
TEST_F(FocusTest, AnArrowLeavesTheFieldBeingEdited) {
  // The first pass leaves by the arrow key, the second by the d-pad. The field lies right below
  // b3, so Up leads there.
  for (bool pad : {false, true}) {
    auto& obj = Box(*canvasObject, "field", {20, 100}, {40, 20});
    auto& field = obj.AddComponent<engine::UiInputField>();
    h.Step();
    ui().SetFocus(&field);
    field.BeginEdit();
    auto& input = h.engine().input();
    input.SetKey(Key::W, true);
    h.Step();
    input.SetKey(Key::W, false);
    EXPECT_TRUE(field.IsEditing());
    if (pad) {
      input.SetGamepadButton(engine::GamepadButton::DPadUp, true);
    } else {
      input.SetKey(Key::Up, true);
    }
    h.Step();
    input.SetGamepadButton(engine::GamepadButton::DPadUp, false);
    input.SetKey(Key::Up, false);
    // A further frame with everything released: focus must still be on b3, one move from the
    // field.
    h.Step();
    EXPECT_FALSE(field.IsEditing()) << pad;
    EXPECT_EQ(FocusedButton(), grid[3]) << pad;
    // The next pass puts a new field at the same place, so this one must go first.
    h.engine().Destroy(obj);
    h.Step();
  }
}

// Has no grid, so the only focus neighbours are the widgets a test adds itself.
class WidgetTest : public ::testing::Test, public uitest::UiFixture {};

TEST_F(WidgetTest, SliderStepsByKeysAndFollowsThePointer) {
  auto& obj = Box(*canvasObject, "slider", {100, 50}, {100, 10});
  auto& fill = Image(obj, "fill", {0, 0}, {100, 10});
  auto& slider = obj.AddComponent<engine::UiSlider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.fill = &fill;
  std::vector<float> seen;
  slider.OnValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  auto& below = Button(*canvasObject, "below", {100, 80}, {100, 20});
  Layout();

  ui().SetFocus(&slider);
  // With whole numbers each key press moves the value by 1: 0, 1, 2, then back to 1, a tenth of
  // the range.
  ui().Navigate(NavDirection::Right);
  ui().Navigate(NavDirection::Right);
  ui().Navigate(NavDirection::Left);
  EXPECT_EQ(slider.value(), 1);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.1f);
  ui().Navigate(NavDirection::Down);  // the other axis still moves focus
  EXPECT_EQ(ui().Focused(), &below);

  ui().PointerDown(0, {174, 55});  // 74% along: rounds to 7
  EXPECT_EQ(slider.value(), 7);
  ui().PointerMove(0, {400, 55});  // dragging past the end clamps
  ui().PointerUp(0, {400, 55});
  EXPECT_EQ(slider.value(), 10);
  slider.SetValue(10);  // no change, no event
  // The release at the same clamped position and the repeated SetValue(10) add no entries.
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 1, 7, 10}));
}

TEST_F(WidgetTest, ReversedVerticalSliderRaisesTowardItsTop) {
  auto& obj = Box(*canvasObject, "slider", {0, 0}, {10, 100});
  auto& slider = obj.AddComponent<engine::UiSlider>();
  slider.direction = engine::SliderDirection::BottomToTop;
  Layout();
  // Pointer y grows downward, so 25 from the top of a 100 high slider is 75% up from its bottom.
  ui().PointerDown(0, {5, 25});
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
  ui().PointerUp(0, {5, 25});
  EXPECT_TRUE(slider.HandleNavigate(NavDirection::Up));
  EXPECT_NEAR(slider.value(), 0.85f, 1e-4f);
  // False means the slider did not use the direction, since Left lies across its axis.
  EXPECT_FALSE(slider.HandleNavigate(NavDirection::Left));
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndSubmitAndShowsItsCheckmark) {
  auto& obj = Box(*canvasObject, "toggle", {0, 0}, {20, 20});
  obj.AddComponent<engine::UiImage>();
  auto& mark = Image(obj, "mark", {0, 0}, {20, 20});
  auto& toggle = obj.AddComponent<engine::UiToggle>();
  toggle.checkmark = &mark;
  std::vector<bool> seen;
  toggle.OnValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  h.Step();
  EXPECT_FALSE(mark.gameObject().activeSelf());
  Click({5, 5});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.gameObject().activeSelf());
  ui().SetFocus(&toggle);
  ui().Submit();
  // The toggle is off after the submit, so both calls really change it; the second argument,
  // false, keeps them from raising the event.
  toggle.SetIsOn(true, false);
  toggle.SetIsOn(false, false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWithinItsLimit) {
  auto& obj = Box(*canvasObject, "field", {0, 0}, {100, 20});
  auto& shown = obj.AddComponent<engine::UiText>();
  auto& field = obj.AddComponent<engine::UiInputField>();
  field.textComponent = &shown;
  field.characterLimit = 5;
  std::vector<std::string> submitted;
  std::vector<std::string> ended;
  field.OnSubmit.Subscribe([&](const std::string& s) { submitted.push_back(s); });
  field.OnEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); });
  auto& input = h.engine().input();
  h.Step();

  // Press and release take a frame each; the click alone must start the edit.
  input.SetPointer(0, {10, 10}, true);
  h.Step();
  input.SetPointer(0, {10, 10}, false);
  h.Step();
  ASSERT_TRUE(field.IsEditing());
  EXPECT_TRUE(ui().IsEditingText());
  input.AddText("Zo\xC3\xA9\t");  // a tab never gets into a name
  input.SetKey(Key::S, true);     // letters type, they do not navigate
  h.Step();
  input.SetKey(Key::S, false);
  input.AddText("<abcdef");
  h.Step();
  // The first text gave three letters, so only '<' and 'a' of the second still fit. The limit
  // counts letters, not bytes: these five take six bytes.
  EXPECT_EQ(field.text(), "Zo\xC3\xA9<a");  // five letters at most
  EXPECT_EQ(shown.CharacterCount(), 5);     // shown as typed, '<' not taken for a tag
  input.SetKey(Key::Backspace, true);
  h.Step();
  // Letting the key go between presses makes each one a new press; with the first, three deletions
  // remove 'a', '<' and the accented letter.
  for (int i = 0; i < 2; ++i) {
    input.SetKey(Key::Backspace, false);
    h.Step();
    input.SetKey(Key::Backspace, true);
    h.Step();
  }
  EXPECT_EQ(field.text(), "Zo");  // the two-byte letter went as one
  // Return both submits and ends the edit, so each event comes once with the final text.
  input.SetKey(Key::Return, true);
  h.Step();
  EXPECT_FALSE(field.IsEditing());
  EXPECT_EQ(submitted, (std::vector<std::string>{"Zo"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Zo"}));
}

}  // namespace
