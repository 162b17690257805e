/*
 * Answers whether a disc's move can be taught to a monster or is already known, and adds the move
 * to the disc's name; with no move set, both checks answer false.
 */
#include "game/items/TmItem.h"

#include <algorithm>

#include "game/zephlets/MoveBase.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletBase.h"

namespace game {

std::string TmItem::Name() const {
  return ItemBase::Name() + ": " + (move ? move->moveName : std::string());
}

bool TmItem::CanBeTaught(const Zephlet& mon) const {
  const auto& list = mon.Base().learnableByItems;
  return move && std::find(list.begin(), list.end(), move) != list.end();
}

bool TmItem::AlreadyKnows(const Zephlet& mon) const {
  return move && mon.HasMove(*move);
}

}  // namespace game
