#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace game {

class Fader;
class GenericWindow;

// Shows one full-screen window at a time. windows[i] is the window with identifier i + 1
// (see Windows); identifiers outside the list, None among them, name no window.
class WindowManager : public engine::Component {
 public:
  std::vector<engine::Ref<GenericWindow>> windows;
  int currentWindowID = 0;
  int defaultWindowID = 0;
  engine::Ref<Fader> fader;
  // A window was opened: its identifier.
  engine::Event<int> OnWindowOpened;

  // The window opened, or null when value names none (then nothing changes).
  GenericWindow* Open(int value, bool closeAllOpen = true);
  void ToggleVisability(int value, bool closeAllOpen);
  GenericWindow* GetWindow(int value) const;

  engine::Co SceneTransitionToBlack();
  engine::Co SceneTransitionToClear();
  engine::SeqHandle StartTransitionToClear();
  // Fades to black, then opens the window; nothing happens when the id names no window.
  engine::SeqHandle MoveToWindow(int windowID);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  static engine::Co ToBlackCo(engine::Ref<WindowManager> self);
  static engine::Co ToClearCo(engine::Ref<WindowManager> self);
  static engine::Co MoveCo(engine::Ref<WindowManager> self, int windowID);
  void SetUpOnce();

  bool setUp_ = false;
};

}  // namespace game
