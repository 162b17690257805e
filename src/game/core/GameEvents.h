#pragma once

#include "engine/core/Event.h"

namespace game {

// The controller's events whose parts are not built yet, held by the controller so those parts
// can fire them: the battle system fires OnBattleOver(won, didRun) when a battle ends, the
// evolution manager the evolution pair, the shop controller OnShopStart/OnShopFinish. The
// controller subscribes its handlers when it starts; anything else may subscribe as well.
// The dialogue's shown/closed events live on DialogueManager itself.
struct GameEvents {
  engine::Event<bool, bool> OnBattleOver;
  engine::Event<> OnStartEvolution;
  engine::Event<> OnCompleteEvolution;
  engine::Event<> OnShopStart;
  engine::Event<> OnShopFinish;
};

}  // namespace game
