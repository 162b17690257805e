/*
 * Switches between windows by identifier: Open records the identifier, closes what is showing,
 * opens the window and raises OnWindowOpened. The first enabling publishes this manager through
 * GenericWindow::manager and opens the default window. MoveToWindow runs a coroutine that fades to
 * black on the shared fader and then calls Open; the fade back to clear is a separate call.
 */
#include "game/ui/WindowManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/ui/GenericWindow.h"

namespace game {

namespace {

constexpr float kTransitionTime = 1.f;

}  // namespace

// setUp_ keeps a later enabling from jumping back to the default window.
void WindowManager::OnEnable() {
  if (setUp_) return;
  setUp_ = true;
  SetUpOnce();
}

void WindowManager::SetUpOnce() {
  if (GameController* gc = GameController::Instance) {
    gc->SetMoveButtons(false);
    gc->hooks.gameWindow.showTopButton(false);
  }
  // Published before Open, so code run by the default window's opening can already reach the
  // manager.
  GenericWindow::manager = this;
  Open(defaultWindowID, true);
}

void WindowManager::OnDestroy() {
  // Another manager may have taken the pointer since; then it stays.
  if (GenericWindow::manager == this) GenericWindow::manager = nullptr;
}

GenericWindow* WindowManager::GetWindow(int value) const {
  // With four windows, 4 gives slot 3, while 0 and 5 give null.
  if (value < 1 || value > static_cast<int>(windows.size())) return nullptr;
  return windows[static_cast<size_t>(value - 1)].Get();
}

GenericWindow* WindowManager::Open(int value, bool closeAllOpen) {
  GenericWindow* window = GetWindow(value);
  if (!window) return nullptr;
  currentWindowID = value;
  ToggleVisability(value, closeAllOpen);
  OnWindowOpened.Invoke(value);
  return window;
}

void WindowManager::ToggleVisability(int value, bool closeAllOpen) {
  if (closeAllOpen) {
    for (auto& ref : windows) {
      GenericWindow* shown = ref.Get();
      // This includes the requested window: if it is already showing, it is closed and then opened
      // again.
      if (shown && shown->gameObject().activeSelf()) shown->Close();
    }
  }
  if (GenericWindow* window = GetWindow(value)) window->Open();
}

engine::Co WindowManager::SceneTransitionToBlack() {
  return ToBlackCo(engine::Ref<WindowManager>(this));
}

engine::Co WindowManager::SceneTransitionToClear() {
  return ToClearCo(engine::Ref<WindowManager>(this));
}

engine::SeqHandle WindowManager::StartTransitionToClear() {
  if (!gameObject().ActiveInHierarchy()) return {};
  return StartCo(SceneTransitionToClear());
}

engine::Co WindowManager::ToBlackCo(engine::Ref<WindowManager> self) {
  if (!self) co_return;
  if (Fader* fader = self->fader.Get()) {
    fader->gameObject().SetActive(true);
    co_await fader->FadeToBlack(kTransitionTime);
  }
  co_await engine::WaitFrame();
}

// An overlay already hidden is clear: nothing to fade.
engine::Co WindowManager::ToClearCo(engine::Ref<WindowManager> self) {
  if (!self) co_return;
  Fader* fader = self->fader.Get();
  if (fader && fader->gameObject().activeSelf()) co_await fader->FadeToClear(kTransitionTime);
  co_await engine::WaitFrame();
}

engine::SeqHandle WindowManager::MoveToWindow(int windowID) {
  if (!GetWindow(windowID)) {
    // Zero is Windows::None, a request for no window, so it is not logged as an error.
    if (windowID != 0) {
      engine().log().Error("window manager: no window with id " + std::to_string(windowID));
    }
    return {};
  }
  if (!gameObject().ActiveInHierarchy()) return {};
  return StartCo(MoveCo(engine::Ref<WindowManager>(this), windowID));
}

engine::Co WindowManager::MoveCo(engine::Ref<WindowManager> self, int windowID) {
  co_await ToBlackCo(self);
  // The manager may be gone by the time the fade ends, so self is tested again.
  if (self) self->Open(windowID, true);
}

}  // namespace game
