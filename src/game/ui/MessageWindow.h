#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/GenericWindow.h"

namespace engine {
class UiText;
}

namespace game {

// A message that closes itself closeDelay seconds of game time after it was last opened.
class MessageWindow : public GenericWindow {
 public:
  float closeDelay = 8;
  float delay = 0;
  bool closing = false;
  engine::Ref<engine::UiText> textInstance;  // the first label among its children

  void SetText(std::string value);
  const std::string& text() const;

  void Open() override;
  void Awake() override;
  void Update() override;
};

}  // namespace game
