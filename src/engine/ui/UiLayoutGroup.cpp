/*
 * Laid is the shared test for which children take part, so counting and placing through it skip
 * the same ones.
 */
#include "engine/ui/UiLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* UiLayoutGroup::Laid(const GameObject& child) {
  if (!child.activeSelf() || child.IsDestroyed()) return nullptr;
  return child.GetComponent<UiRect>();
}

int UiLayoutGroup::LaidCount() const {
  int n = 0;
  for (auto& ch : gameObject().children()) n += Laid(*ch) != nullptr;
  return n;
}

}  // namespace engine
