#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/party/PartyMemberUI.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class GameObject;
class InputAction;
class UiSelectable;
class UiText;
}  // namespace engine

namespace game {

class Zephlet;

// Letting a monster go: the release button must be held for 100 frames while the monster's
// picture shrinks; letting go early starts again.
class ReleaseMenu : public engine::Component {
 public:
  static constexpr float kHoldStep = 0.01f;  // per frame

  engine::Ref<engine::GameObject> root;
  PartyMemberUI monInfo;
  engine::Ref<engine::UiText> releaseInfo;
  // Keys and gamepads hold it through Submit while it has the focus.
  engine::Ref<engine::UiSelectable> releaseButton;
  bool releaseHeldDown = false;
  float timeHeld = 0;
  ZephletHandle currMon;  // null once the monster has left: nothing is released
  int selected = -1;
  bool isInParty = false;
  // The owner lets the monster go (selected, isInParty).
  std::function<void(int, bool)> onReleased;

  static std::string Text(const std::string& name);
  bool IsOpen() const;
  void OpenReleaseMenu(Zephlet& mon, int index, bool isParty);
  void ReleaseMonButtonDown() { releaseHeldDown = true; }
  void ReleaseMonButtonUp();
  void Close();

  void Start() override;
  void Update() override;

 private:
  bool Held() const;
  engine::InputAction* submit_ = nullptr;
  void SetPictureScale(float scale);
};

}  // namespace game
