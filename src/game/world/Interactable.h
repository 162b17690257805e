#pragma once

#include <string>

#include "engine/seq/Co.h"

namespace game {

// Implemented by every object the player can use; found on the collider the player faces.
class Interactable {
 public:
  virtual ~Interactable() = default;
  virtual bool CanInteract() = 0;
  // Whether the game returns to free roam when the use ends.
  virtual bool ReturnToFreeRoam() = 0;
  // The sprite shown on the interact button.
  virtual std::string InteractImg() = 0;
  virtual engine::Co Interact() = 0;
};

}  // namespace game
