/*
 * Opening the window restarts a countdown that Update runs on the frame's delta time until the
 * window closes itself. Text goes to the first label found under its children, and is dropped if
 * there is none.
 */
#include "game/ui/MessageWindow.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"

namespace game {

void MessageWindow::Awake() {
  for (const auto& child : gameObject().children()) {
    if (auto* label = child->GetComponentInChildren<engine::UiText>()) {
      textInstance = engine::Ref<engine::UiText>(label);
      break;
    }
  }
  GenericWindow::Awake();
}

void MessageWindow::SetText(std::string value) {
  if (engine::UiText* label = textInstance.Get()) label->text = std::move(value);
}

const std::string& MessageWindow::text() const {
  static const std::string kNone;
  const engine::UiText* label = textInstance.Get();
  return label ? label->text : kNone;
}

void MessageWindow::Open() {
  GenericWindow::Open();
  delay = 0;
  closing = true;
}

void MessageWindow::Update() {
  if (!closing) return;
  delay += engine().time().deltaTime;
  if (delay < closeDelay) return;
  // Cleared before Close, so the countdown stays off until the next Open.
  closing = false;
  Close();
}

}  // namespace game
