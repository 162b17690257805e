#include "game/battle/BattleAgentDriver.h"

#include "game/battle/BattleAgent.h"
#include "game/battle/BattleSystem.h"

namespace game {

void BattleAgentDriver::Update() {
  if (!battle || !agent) return;
  // The catch's nickname question is a prompt of the battle too: no nickname.
  if (battle->askingNickname) {
    battle->declineNickname();
    return;
  }
  if (battle->WaitsForPlayer()) agent->Answer(*battle);
}

}  // namespace game
