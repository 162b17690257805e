/*
 * Late in the frame, the sprite for the control's present state is picked and written to the image
 * if it differs.
 */
#include "game/ui/PressedLook.h"

#include "engine/ui/OnScreenDPad.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelectable.h"

namespace game {

const std::string& PressedLook::Current() const {
  if (const engine::OnScreenDPad* pad = dPad.Get()) {
    const engine::Vec2 v = pad->value();
    // Up and down are tested first, so a diagonal such as (1, 1) shows the up arm.
    if (v.y > 0) return arms[0];
    if (v.y < 0) return arms[1];
    if (v.x < 0) return arms[2];
    if (v.x > 0) return arms[3];
    return normal;
  }
  const engine::UiSelectable* b = button.Get();
  return b && b->IsPressed() && !pressed.empty() ? pressed : normal;
}

void PressedLook::LateUpdate() {
  engine::UiImage* target = image.Get();
  if (!target) return;
  const std::string& want = Current();
  if (target->sprite != want) target->sprite = want;
}

}  // namespace game
