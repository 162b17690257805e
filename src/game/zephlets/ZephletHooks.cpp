/*
 * Answers with constants: default damage details, with the defender left untouched, and an empty
 * date.
 */
#include "game/zephlets/ZephletHooks.h"

namespace game {

DamageDetails ZephletHooks::TakeDamage(Zephlet&, const Move&, const Zephlet&, const Condition*) {
  return {};
}

std::string ZephletHooks::CurrentCatchDate() {
  return "";
}

}  // namespace game
