#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/FixedTextMeasurer.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiKeyNav.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class Canvas;
class Engine;
class Input;
class TextMeasurer;
class UiPointerRouter;
class UiSelectable;

// The interface service: canvases, layout, focus and navigation, pointer and touch routing.
// ProcessInput runs each frame after the devices were polled and before Update: it lays out
// every canvas, feeds the input's pointers to the widgets (each pointer id presses its own
// widget), then moves focus, submits and cancels from keys and gamepad (or types into the
// input field being edited). Back ends call Prepare before drawing.
//
// Pointer units: the input's pointer positions are window pixels divided by PointerScale():
// what the back end set (the divisor its input uses), else the scale of the lowest canvas in
// draw order (1 without canvases). Each canvas converts them to its own reference pixels.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void ProcessInput();
  // Sorts the canvases and lays them out for the current screen, refreshing widget tints.
  void Prepare();

  // Window pixels. Until a back end sets it, the screen is 320 x 180.
  void SetScreenSize(int width, int height);
  Vec2 screenSize() const { return screen_; }
  float PointerScale() const;
  // 0 or less: follow the lowest canvas.
  void SetPointerScale(float windowPixelsPerUnit) { pointerScale_ = windowPixelsPerUnit; }
  Vec2 ToCanvas(Vec2 pointer, const Canvas& canvas) const;
  // Active canvases, bottom first, as of the last Prepare.
  const std::vector<Canvas*>& canvases() const { return drawOrder_; }

  // The measurer texts are laid out with (a fixed advance until a back end sets its font's).
  void SetTextMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }
  const TextMeasurer& measurer() const { return measurer_ ? *measurer_ : fixed_; }

  // Focus: one selectable at a time; null clears it. Hidden or destroyed selectables lose it.
  void SetFocus(UiSelectable* selectable);
  UiSelectable* Focused() const;
  // Moves focus from the focused selectable (or lets it use the key); false if nothing moved.
  // With no focus because the focused widget was hidden, the shown one nearest to it on its
  // canvas takes the focus.
  bool Navigate(NavDirection direction);
  void Submit();
  void Cancel();
  Event<> OnCancel;
  // The input field being edited eats keys; a back end starts its text entry meanwhile.
  bool IsEditingText() const;

  // Pointers, as the input's pointer loop feeds them (tests may call them directly).
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, Vec2 position);
  UiHit Raycast(Vec2 pointer) const;

  // On-screen sticks, pads and buttons are drawn and hit only while shown (mobile, watch).
  void SetOnScreenControlsShown(bool shown);
  bool onScreenControlsShown() const { return onScreenShown_; }

  UiKeyNav& keyNav() { return keyNav_; }
  // Whether a press gives its selectable the key focus. Off by default: the submit keys
  // include the world's interact key, which must not click again whatever was last touched.
  // Input fields always take focus when pressed, since they need it to be typed into.
  bool focusOnPress = false;
  // Reference pixels a scroll view moves per wheel step.
  float wheelStep = 16;
  const std::vector<UiSelectable*>& selectables() const { return selectables_; }

  // Called by the components themselves.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(UiSelectable& selectable);
  void Unregister(UiSelectable& selectable);

 private:
  void SortCanvases();
  void RefreshTints();
  void FeedPointers();
  void FeedWheel();
  void FeedKeys();
  bool FeedTextEntry();
  static bool LeavesTextEntry(const Input& in);
  void ScrollToFocus(UiSelectable& focused);
  bool RefocusLost();

  Engine& engine_;
  Vec2 screen_{320, 180};
  FixedTextMeasurer fixed_;
  const TextMeasurer* measurer_ = nullptr;
  std::vector<Canvas*> canvases_;  // enable order
  std::vector<Canvas*> drawOrder_;
  std::vector<UiSelectable*> selectables_;
  Ref<UiSelectable> focused_;
  Ref<Canvas> lostCanvas_;  // where a focused widget was hidden, until the next direction
  Vec2 lostAt_;
  std::unique_ptr<UiPointerRouter> router_;
  UiKeyNav keyNav_;
  bool onScreenShown_ = false;
  float pointerScale_ = 0;
};

}  // namespace engine
