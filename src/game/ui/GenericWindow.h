#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class UiSelectable;
}

namespace game {

class WindowManager;

// A window of the application: closed when made, opened and closed by the window manager,
// and linked to up to five other windows it can move to through a fade to black.
class GenericWindow : public engine::Component {
 public:
  // The manager all windows use, set when it is first enabled.
  static WindowManager* manager;

  int nextWindow = 0;
  int previousWindow = 0;
  int anotherWindow = 0;
  int fourthWindow = 0;
  int fifthWindow = 0;
  engine::Ref<engine::UiSelectable> firstSelected;
  // Full-screen windows clear the manager's fade when they open; pop-ups leave it alone.
  bool clearsFadeOnOpen = true;

  virtual void OnFocus();
  virtual void Display(bool value);
  virtual void Open();
  virtual void Close();

  // Fade to black, then open the linked window. A link naming no window does nothing.
  engine::SeqHandle OnNextWindow() { return MoveTo(nextWindow); }
  engine::SeqHandle OnPreviousWindow() { return MoveTo(previousWindow); }
  engine::SeqHandle OnAnotherWindow() { return MoveTo(anotherWindow); }
  engine::SeqHandle OnFourthWindow() { return MoveTo(fourthWindow); }
  engine::SeqHandle OnFifthWindow() { return MoveTo(fifthWindow); }

  void Awake() override;

 private:
  engine::SeqHandle MoveTo(int windowID);
};

}  // namespace game
