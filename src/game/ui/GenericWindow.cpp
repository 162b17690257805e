/*
 * Windows show and hide by switching their own game object on and off; a move to another window is
 * handed to the shared manager, whose fade the newly opened window clears unless told not to.
 */
#include "game/ui/GenericWindow.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/WindowManager.h"

namespace game {

WindowManager* GenericWindow::manager = nullptr;

void GenericWindow::Awake() {
  Close();
}

void GenericWindow::OnFocus() {
  if (engine::UiSelectable* first = firstSelected.Get()) engine().ui().SetFocus(first);
}

void GenericWindow::Display(bool value) {
  gameObject().SetActive(value);
}

void GenericWindow::Open() {
  gameObject().SetActive(true);
  OnFocus();
  if (clearsFadeOnOpen && manager) manager->StartTransitionToClear();
}

void GenericWindow::Close() {
  gameObject().SetActive(false);
}

// Without a manager nothing moves and the caller gets an empty handle.
engine::SeqHandle GenericWindow::MoveTo(int windowID) {
  if (!manager) return {};
  return manager->MoveToWindow(windowID);
}

}  // namespace game
