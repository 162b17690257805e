#pragma once

#include "game/items/ItemBase.h"

namespace game {

// Evolves a monster whose species names it; the evolution runs elsewhere.
class EvolutionItem : public ItemBase {
 public:
  bool Use(Zephlet*) const override { return true; }
};

}  // namespace game
