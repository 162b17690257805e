#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

// The speaker's name on a tab over the dialogue box: the tab shows only while there is a
// name, so a sign's text box has no empty plate (and no empty line) over it.
class NamePlate : public engine::Component {
 public:
  engine::Ref<engine::UiText> label;
  engine::Ref<engine::UiImage> plate;

  void LateUpdate() override;
};

}  // namespace game
