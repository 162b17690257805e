/*
 * Measures and places a column of child rectangles. Both passes skip the children for which Laid
 * gives null, so the measured height matches the rows placed.
 */
#include "engine/ui/UiVerticalList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

Vec2 UiVerticalList::ContentSize(float width) const {
  float h = padding.top + padding.bottom;
  int n = 0;
  for (auto& ch : gameObject().children()) {
    if (UiRect* r = Laid(*ch)) {
      h += r->sizeDelta.y;
      ++n;
    }
  }
  // Gaps lie between rows only: three children at spacing 4 add 8, a single child adds none.
  if (n > 1) h += spacing * static_cast<float>(n - 1);
  return {width, h};
}

void UiVerticalList::Arrange(Vec2 size) {
  float y = padding.top;
  for (auto& ch : gameObject().children()) {
    UiRect* r = Laid(*ch);
    if (!r) continue;
    r->anchorMin = {0, 0};
    r->anchorMax = {0, 0};
    r->pivot = {0, 0};
    if (fitWidth) r->sizeDelta.x = size.x - padding.left - padding.right;
    r->anchoredPosition = {padding.left, y};
    y += r->sizeDelta.y + spacing;
  }
}

}  // namespace engine
