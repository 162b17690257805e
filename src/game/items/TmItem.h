#pragma once

#include "game/items/ItemBase.h"

namespace game {

class MoveBase;

// A move disc: teaches its move to a monster whose species may learn it from items. An HM
// is kept after teaching.
class TmItem : public ItemBase {
 public:
  const MoveBase* move = nullptr;
  bool isHM = false;

  bool CanUseInBattle() const override { return false; }
  bool IsReusable() const override { return isHM; }
  std::string Name() const override;
  bool CanBeTaught(const Zephlet& mon) const;
  bool AlreadyKnows(const Zephlet& mon) const;
};

}  // namespace game
