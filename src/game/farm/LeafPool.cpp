/*
 * Lets leaves fall from a hit tree or bush out of a fixed set of child objects. Fill creates the
 * hidden leaves and must run before a spawn can show one. A spawn then picks a count and scattered
 * offsets, and SpawnOne shows the first hidden child at each spot. The active flag is the only
 * record of which leaves are in use.
 */
#include "game/farm/LeafPool.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/LeafFall.h"
#include "game/farm/FarmData.h"

namespace game {

void LeafPool::Fill() {
  constexpr int kFrames = 4;
  // Counting from the children already present makes a second call add nothing once the pool is
  // full.
  for (int i = static_cast<int>(gameObject().children().size()); i < kLeaves; ++i) {
    // Made hidden: a leaf starts falling (and draws its random end) only when shown.
    engine::GameObject& leaf = gameObject().CreateChild("Leaf");
    leaf.SetActive(false);
    leaf.AddComponent<engine::SpriteRenderer>("leaf_green_" + std::to_string(i % kFrames))
        .SetSortingLayer("Above");
    leaf.AddComponent<LeafFall>();
  }
}

void LeafPool::SpawnFallingLeaves(engine::Vec2 at, BreakableType type, bool isDestroyed,
                                  bool facesRight) {
  engine::Random& random = engine().random();
  int count = random.Range(2, 4);
  if (type == BreakableType::Bush) count += kBushExtra;
  // The extras add up: a destroyed bush asks for 3 + 15 leaves on top of the random count.
  if (isDestroyed) count += kFelledExtra;
  for (int i = 0; i < count; ++i) {
    engine::Vec2 offset;
    if (type == BreakableType::Tree) {
      offset = {random.Range(-0.5f, 1.5f), random.Range(0.75f, 1.2f)};
      // A falling crown scatters its leaves higher and to the side it falls.
      if (isDestroyed) {
        offset.y += random.Range(0.f, 1.f);
        offset.x += facesRight ? 1.f : -1.f;
      }
    } else {
      offset = {random.Range(-0.5f, 0.5f), random.Range(0.2f, 0.5f)};
    }
    SpawnOne(at + offset);
  }
}

bool LeafPool::SpawnOne(engine::Vec2 at) {
  for (const auto& child : gameObject().children()) {
    if (child->activeSelf()) continue;
    child->SetPosition(at);
    child->rotation = 0.f;
    child->SetActive(true);
    return true;
  }
  return false;
}

int LeafPool::Falling() const {
  int n = 0;
  for (const auto& child : gameObject().children()) n += child->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace game
