/*
 * Reads and writes the label of one choice button, with a missing label ignored on writing and
 * read as empty.
 */
#include "game/story/ChoiceText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace game {

void ChoiceText::SetText(std::string value) {
  if (engine::UiText* label = text.Get()) label->text = std::move(value);
}

const std::string& ChoiceText::Text() const {
  // Static because Text returns a reference, which must outlive the call.
  static const std::string kNone;
  const engine::UiText* label = text.Get();
  return label ? label->text : kNone;
}

engine::UiButton* ChoiceText::Button() const {
  return gameObject().GetComponent<engine::UiButton>();
}

}  // namespace game
