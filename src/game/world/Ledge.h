#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/seq/Co.h"

namespace game {

class Character;

// A one-way drop on the ledge layer: the player stepping in its direction hops two tiles
// along an arc. An invisible marker; townspeople walk past it as over any other tile.
class Ledge : public engine::Component {
 public:
  static constexpr int kJumpTiles = 2;
  static constexpr float kJumpHeight = 0.3f;
  static constexpr float kJumpTime = 0.5f;

  int32_t xDir = 0;
  int32_t yDir = -1;

  void Awake() override;
  // True when the step is the player's and made in the ledge's direction; the step then
  // runs the jump instead and ends without its end-of-step callback.
  bool TryToJump(Character& character, engine::Vec2 moveDir) const;
  // Where a figure standing at `from` lands.
  engine::Vec2 Landing(engine::Vec2 from) const;
  // The jump itself, awaited by the step: the figure counts as moving until it has landed on
  // the tile centre two tiles on, so a held key starts no step in mid-air.
  engine::Co JumpCo(Character& character);
};

}  // namespace game
