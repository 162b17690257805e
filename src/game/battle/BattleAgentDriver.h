#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BattleAgent;
class BattleSystem;

// Lets an agent answer the battle's prompts once a frame (the tester's --battle-agent).
class BattleAgentDriver : public engine::Component {
 public:
  engine::Ref<BattleSystem> battle;
  std::unique_ptr<BattleAgent> agent;

  void Update() override;
};

}  // namespace game
