#pragma once

#include <string>

namespace game {

class Condition;
class Move;
class Zephlet;

// What a hit did to its target (the damage rules fill it in).
struct DamageDetails {
  bool fainted = false;
  float critical = 1.f;
  float typeEffectiveness = 1.f;
};

// Calls from this subsystem into parts that are not built yet. Each does nothing and
// returns the neutral value until its owner replaces it.
class ZephletHooks {
 public:
  // Damage of a move on a monster: no damage yet.
  static DamageDetails TakeDamage(Zephlet& defender, const Move& move, const Zephlet& attacker,
                                  const Condition* weather);
  // Today's date as a catch date ("7/4/24"): empty until the app's local date exists.
  static std::string CurrentCatchDate();
};

}  // namespace game
