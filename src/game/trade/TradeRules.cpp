/*
 * Computes shipment pay and which items sell; 3 items at 10 ship for 30 / 4 = 7.
 */
#include "game/trade/TradeRules.h"

#include <algorithm>

#include "game/items/ItemBase.h"

namespace game {

long long TradeRules::ShipValue(int quantity, int price) {
  return std::max(1LL, Total(price, quantity) / 4);
}

bool TradeRules::CanSell(const ItemBase& item) {
  return item.isSellable && item.price > 0;
}

}  // namespace game
