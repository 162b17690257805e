/*
 * Runs a hold-to-confirm dialog for letting a monster go. Opening it stores the monster, its index
 * and which list it is in; each frame then adds to a hold timer that also shrinks the picture, and
 * letting go resets both. A completed hold closes the dialog first and then reports the index
 * through a callback, so the removal itself is left to the owner.
 */
#include "game/party/ReleaseMenu.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/zephlets/Zephlet.h"

namespace game {

std::string ReleaseMenu::Text(const std::string& name) {
  return "Are you sure you want to release <color=#ff0000ff>" + name + "</color>?";
}

bool ReleaseMenu::IsOpen() const {
  const engine::GameObject* o = root.Get();
  return o && o->activeSelf();
}

void ReleaseMenu::OpenReleaseMenu(Zephlet& mon, int index, bool isParty) {
  currMon = mon;
  selected = index;
  isInParty = isParty;
  releaseHeldDown = false;
  timeHeld = 0;
  if (auto* t = releaseInfo.Get()) t->text = Text(mon.GetNickName());
  monInfo.SetData(mon, false);
  SetPictureScale(1);
  if (auto* o = root.Get()) o->SetActive(true);
  if (auto* button = releaseButton.Get()) engine().ui().SetFocus(button);
}

void ReleaseMenu::ReleaseMonButtonUp() {
  releaseHeldDown = false;
  timeHeld = 0;
  SetPictureScale(1);
}

void ReleaseMenu::Close() {
  releaseHeldDown = false;
  timeHeld = 0;
  SetPictureScale(1);
  if (auto* o = root.Get()) o->SetActive(false);
  engine().ui().SetFocus(nullptr);
}

void ReleaseMenu::Start() {
  submit_ = engine().input().FindAction("PlayerInputActions.UI/Submit");
}

// A press counts from either source: the flag set by the button's down and up handlers, or Submit
// while the button has the focus.
bool ReleaseMenu::Held() const {
  if (releaseHeldDown) return true;
  const engine::UiSelectable* button = releaseButton.Get();
  return button && button->IsFocused() && submit_ && submit_->IsPressed();
}

void ReleaseMenu::Update() {
  if (!IsOpen()) return;
  if (!currMon) {
    Close();  // the index may name another monster by now
    return;
  }
  if (!Held()) {
    // The timer test makes the reset run once after a broken hold, not on every idle frame.
    if (timeHeld > 0) ReleaseMonButtonUp();
    return;
  }
  timeHeld += kHoldStep;
  // The scale mirrors the timer: at 0.25 held the picture is at 0.75, and it stops at 0 instead of
  // turning negative.
  SetPictureScale(timeHeld < 1 ? 1 - timeHeld : 0);
  if (timeHeld <= 1) return;
  const int index = selected;
  const bool party = isInParty;
  // The handle is dropped and the menu closed before the callback, so the owner may erase the
  // monster or open the menu again without this code undoing it.
  currMon.Reset();
  Close();
  if (onReleased) onReleased(index, party);
}

void ReleaseMenu::SetPictureScale(float scale) {
  if (auto* img = monInfo.picture.Get()) img->gameObject().localScale = {scale, scale};
}

}  // namespace game
