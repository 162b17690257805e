#include "game/party/NickNameMenu.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// Anything but an ASCII letter or digit is refused, so every accepted name is safe in the
// monster record.
NickNameMenu::Check NickNameMenu::CheckName(std::string_view input) {
  // One blank anywhere is enough, as is an empty input. "a b" is both blank and special, so it
  // gets the spaces message and a shake; "" gets the same message without a shake; "a-b" gets the
  // other message.
  bool blank = input.empty();
  bool special = false;
  for (char c : input) {
    blank = blank || IsBlank(c);
    special = special || !IsLetterOrDigit(c);
  }
  if (blank) return {false, special, kSpaces};
  if (special) return {false, true, kSpecial};
  return {true, false, ""};
}

std::string NickNameMenu::Question(const std::string& name) {
  return "Would you like to rename <color=#1f2b56>" + name + "</color>?";
}

bool NickNameMenu::IsOpen() const {
  const engine::GameObject* o = root.Get();
  return o && o->activeSelf();
}

void NickNameMenu::OpenNickNameMenu(Zephlet& target) {
  OpenForName(target.GetNickName());
  mon = target;
}

void NickNameMenu::OpenForName(const std::string& name) {
  mon.Reset();
  acceptedName.clear();
  lastMessage.clear();
  if (auto* t = infoText.Get()) t->text = Question(name);
  if (auto* p = placeholder.Get()) p->text = name;
  if (auto* o = root.Get()) o->SetActive(true);
  if (auto* field = input.Get()) {
    field->SetText("");
    engine().ui().SetFocus(field);
    field->BeginEdit();
  }
}

bool NickNameMenu::ConfirmNickName() {
  const engine::UiInputField* field = input.Get();
  // A missing field counts as empty text and is therefore refused.
  return ConfirmNickName(field ? std::string_view(field->text()) : std::string_view());
}

// Nothing typed keeps the name the question showed: accepting it is saying no to a new one.
bool NickNameMenu::ConfirmNickName(std::string_view typed) {
  if (typed.empty()) {
    Decline();
    return true;
  }
  const Check check = CheckName(typed);
  if (check.shake) Shake();
  if (!check.ok) {
    lastMessage = check.message;
    if (showMessage) showMessage(check.message);
    if (auto* field = input.Get()) field->BeginEdit();
    return false;
  }
  acceptedName = std::string(typed);
  if (mon) mon->nickname = acceptedName;
  Close();
  if (onClosed) onClosed(true);
  return true;
}

void NickNameMenu::Decline() {
  Close();
  if (onClosed) onClosed(false);
}

void NickNameMenu::Close() {
  if (auto* field = input.Get()) field->EndEdit();
  if (auto* o = root.Get()) o->SetActive(false);
  engine().ui().SetFocus(nullptr);
}

// A fresh catch has no screen behind it to answer Back, so the menu skips on Escape or the
// pad's East itself (the party and cloud screens decline it from their own Back).
void NickNameMenu::Update() {
  if (mon || !IsOpen()) return;
  const engine::Input& in = engine().input();
  if (in.GetKeyDown(engine::Key::Escape) || in.GetGamepadButtonDown(engine::GamepadButton::East))
    Decline();
}

void NickNameMenu::Shake() {
  if (auto* t = infoText.Get()) engine().tweens().ShakePosition(t->gameObject(), 0.3f, 3);
}

}  // namespace game
