#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

// One choice button of the choice box: the button on this object and its label.
class ChoiceText : public engine::Component {
 public:
  engine::Ref<engine::UiText> text;

  void SetText(std::string value);
  const std::string& Text() const;
  engine::UiButton* Button() const;
};

}  // namespace game
