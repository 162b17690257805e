#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/story/Dialog.h"
#include "game/zephlets/Zephlet.h"

namespace game {

class NPC;

// Hands a monster over once, into the party; `used` is saved with the townspeople.
class ZephletGiver : public engine::Component {
 public:
  std::optional<Zephlet> zephletToGive;
  Dialog dialog;
  bool used = false;

  bool CanBeGiven() const { return zephletToGive.has_value() && !used; }
  engine::Co GiveZephlet(NPC& npc);
};

}  // namespace game
