/*
 * Shows a notice by replacing the label's text and running one coroutine that grows the panel,
 * waits, shrinks it and closes the window. LocalMessage sets the text before Open, and Open clears
 * what an earlier notice left running before it starts the new sequence. Growing and shrinking run
 * on real time, as the wait does.
 */
#include "game/ui/OutputWindow.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"

namespace game {

void OutputWindow::SetText(std::string_view value) {
  if (engine::UiText* label = textInstance.Get()) label->text = value;
}

const std::string& OutputWindow::text() const {
  // Returned by reference when there is no label, so it has to outlive the call.
  static const std::string kNone;
  const engine::UiText* label = textInstance.Get();
  return label ? label->text : kNone;
}

void OutputWindow::SetTextColor(engine::Color color) {
  if (engine::UiText* label = textInstance.Get()) label->color = color;
}

void OutputWindow::LocalMessage(std::string_view message) {
  SetText(message);
  Open();
}

std::vector<std::string> OutputWindow::CurrentNotices() const {
  if (!gameObject().ActiveInHierarchy()) return {};
  return {text()};
}

// A second notice restarts the sequence: left running, the first one's end would hide the
// second notice early.
void OutputWindow::Open() {
  notice_.Stop();
  StopTweens();
  GenericWindow::Open();
  // The panel starts with no width and the label transparent, the state StartGrowing animates
  // from; a notice cut off halfway would otherwise resume from there.
  if (engine::GameObject* panel = backFaderImg.Get()) panel->localScale = {0, 1};
  if (engine::UiText* label = textInstance.Get()) label->color.a = 0;
  gameObject().SetActive(true);
  if (GameController* gc = GameController::Instance) gc->hooks.audio.playSound(kNoticeSound, false);
  notice_ = StartCo(NoticeCo(engine::Ref<OutputWindow>(this)));
}

void OutputWindow::StopTweens() {
  engine::TweenManager& tweens = engine().tweens();
  if (engine::GameObject* panel = backFaderImg.Get()) tweens.KillTarget(panel);
  if (engine::UiText* label = textInstance.Get()) tweens.KillTarget(label);
}

void OutputWindow::StartGrowing() {
  engine::TweenManager& tweens = engine().tweens();
  if (engine::GameObject* panel = backFaderImg.Get()) {
    tweens.Scale(*panel, 1.f, kGrowTime).SetRealTime();
  }
  if (engine::UiText* label = textInstance.Get()) {
    std::function<float()> get = [label] { return label->color.a; };
    std::function<void(float)> set = [label](float a) { label->color.a = a; };
    tweens.To(engine::Ref<engine::Object>(label), get, set, 1.f, kGrowTime).SetRealTime();
  }
}

engine::Co OutputWindow::NoticeCo(engine::Ref<OutputWindow> self) {
  if (!self) co_return;
  self->StartGrowing();
  co_await engine::WaitRealSeconds(self->closeDelay);
  // The window can be destroyed during the wait, so the handle is tested again before use. With
  // closeDelay at 5, growing takes the first 0.5 s of it and the window closes at about 5.5 s.
  if (!self) co_return;
  if (engine::GameObject* panel = self->backFaderImg.Get()) {
    engine::TweenHandle shrink = self->engine().tweens().Scale(*panel, 0.f, kGrowTime);
    shrink.SetRealTime();
    co_await shrink;
  }
  if (self) self->Close();
}

}  // namespace game
