#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace game {

enum class BreakableType;

// The leaves a shaken or felled tree or bush lets fall: pooled objects under this one, each
// drifting down until it hides itself. When every leaf is falling, a new one is skipped.
class LeafPool : public engine::Component {
 public:
  static constexpr int kLeaves = 32;
  static constexpr int kBushExtra = 3;
  static constexpr int kFelledExtra = 15;

  // The pool's leaves, made once so that no hit allocates.
  void Fill();
  // Random(2, 4) leaves, more for a bush and many for a felled tree, about at; facesRight sends
  // a felled tree's leaves the way its crown falls.
  void SpawnFallingLeaves(engine::Vec2 at, BreakableType type, bool isDestroyed, bool facesRight);
  int Falling() const;

 private:
  bool SpawnOne(engine::Vec2 at);
};

}  // namespace game
