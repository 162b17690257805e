/*
 * Late in the frame, the plate's image is enabled only if its label exists and has text.
 */
#include "game/ui/NamePlate.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

void NamePlate::LateUpdate() {
  engine::UiImage* image = plate.Get();
  if (!image) return;
  const engine::UiText* text = label.Get();
  image->SetEnabled(text && !text->text.empty());
}

}  // namespace game
