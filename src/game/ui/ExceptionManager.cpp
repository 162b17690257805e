/*
 * Listens to the log and passes exception entries to the error window, which it then shows. Other
 * levels are ignored, as are exceptions while no window is set.
 */
#include "game/ui/ExceptionManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/ui/ErrorWindow.h"

namespace game {

ExceptionManager* ExceptionManager::Instance = nullptr;

void ExceptionManager::Awake() {
  Instance = this;
}

void ExceptionManager::OnEnable() {
  // A second enable must not add another listener, or one exception would be appended twice.
  if (listening_) return;
  listening_ = true;
  engine::Ref<ExceptionManager> self(*this);
  listener_ = engine().log().AddListener([self](const engine::LogEntry& e) {
    if (e.level != engine::LogLevel::Exception || !self) return;
    ErrorWindow* window = self->errorWindow.Get();
    if (!window) return;
    window->Append(e.message + "\n Trace = " + e.trace + "\n");
    window->Show();
  });
}

void ExceptionManager::OnDestroy() {
  if (listening_) engine().log().RemoveListener(listener_);
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
