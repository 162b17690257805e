#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"

namespace game {

class ItemBase;

// Someone who sells: a counter's keeper, or a townsperson carrying one (the townspeople
// reach Trade through the trade hooks). Its goods are never used up.
class Merchant : public engine::Component {
 public:
  std::vector<const ItemBase*> availableItems;
  std::string npcName;
  std::string farewellDialog;

  // The visit, then the farewell.
  engine::Co Trade();

 private:
  static engine::Co TradeCo(engine::Ref<Merchant> self);
};

}  // namespace game
