#pragma once

#include "engine/core/Vec2.h"

namespace game {

class Character;

// A one-way drop found on the ledge layer; a step onto it asks it to carry out the jump.
class Ledge {
 public:
  virtual ~Ledge() = default;
  // True when it took the step over (the step then ends without its callback).
  virtual bool TryToJump(Character& character, engine::Vec2 moveDir) = 0;
};

}  // namespace game
