#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class GameObject;
class UiInputField;
class UiText;
}  // namespace engine

namespace game {

class Zephlet;

// The rename menu of a party member, a stored monster or a fresh catch: a question, a text
// field with the current name as placeholder, OK and No.
class NickNameMenu : public engine::Component {
 public:
  static constexpr const char* kSpaces = "Zephlet names can't have spaces";
  static constexpr const char* kSpecial = "Special characters are not allowed.";
  static constexpr int kMaxLength = 12;

  // What a typed name comes to: accepted, or the message to show and whether the question
  // shakes.
  struct Check {
    bool ok = false;
    bool shake = false;
    std::string message;
  };
  // Letters and digits only, at least one.
  static Check CheckName(std::string_view input);
  static std::string Question(const std::string& name);

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::UiText> infoText;
  engine::Ref<engine::UiText> placeholder;
  engine::Ref<engine::UiInputField> input;
  ZephletHandle mon;  // none: only a name is asked for (a fresh catch)
  std::string acceptedName;
  std::string lastMessage;
  // Runs after a name was accepted, and (false) when the player said no.
  std::function<void(bool)> onClosed;
  std::function<void(std::string)> showMessage;

  bool IsOpen() const;
  void OpenNickNameMenu(Zephlet& target);
  void OpenForName(const std::string& name);
  // The typed text as the name (nothing typed: no new name, as No); false (nothing changes)
  // when the rules refuse it.
  bool ConfirmNickName();
  bool ConfirmNickName(std::string_view typed);
  void Decline();
  void Close();
  void Update() override;

 private:
  void Shake();
};

}  // namespace game
