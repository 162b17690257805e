#pragma once

#include "engine/seq/Co.h"

namespace game {

class PlayerController;

// A map exit found on the tile ahead before a step; its sequence walks the player out.
class IPortal {
 public:
  virtual ~IPortal() = default;
  virtual engine::Co OnPlayerTriggered(PlayerController& player) = 0;
};

}  // namespace game
