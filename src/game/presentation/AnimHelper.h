#pragma once

#include "engine/scene/Component.h"

namespace game {

// Called from animation events: hides its object or switches the object's animation
// player to the named clip ("Idle", "Attack", "Die", "Cast"); a missing clip is reported
// by the player and changes nothing.
class AnimHelper : public engine::Component {
 public:
  void TurnOffObject();
  void SetToIdle() { SetTrigger("Idle"); }
  void SetToAttack() { SetTrigger("Attack"); }
  void SetToDie() { SetTrigger("Die"); }
  void SetToCast() { SetTrigger("Cast"); }

 private:
  void SetTrigger(const char* name);
};

}  // namespace game
