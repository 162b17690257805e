#pragma once

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/story/Dialog.h"

namespace game {

class ItemBase;
class NPC;

// Hands an item over once; `used` is saved with the townspeople.
class ItemGiver : public engine::Component {
 public:
  const ItemBase* item = nullptr;
  int count = 1;
  Dialog dialog;
  bool used = false;

  bool CanBeGiven() const { return item && !used && count > 0; }
  bool HasRoom(const NPC& npc) const;
  engine::Co GiveItem(NPC& npc);
  // "<name> received <item>", or with a count over 1 "<name> received <count> <item>s".
  static std::string ReceivedText(const std::string& player, int count, const std::string& item);
};

}  // namespace game
