/*
 * Answers at most one prompt per update, and only while the battle waits.
 */
#include "game/battle/BattleAgentDriver.h"

#include "game/battle/BattleAgent.h"
#include "game/battle/BattleSystem.h"

namespace game {

void BattleAgentDriver::Update() {
  if (battle && agent && battle->WaitsForPlayer()) agent->Answer(*battle);
}

}  // namespace game
