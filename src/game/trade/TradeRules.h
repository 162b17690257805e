#pragma once

namespace game {

class ItemBase;

// The prices of trade as pure rules. Sums are 64-bit: a count times a price never wraps.
struct TradeRules {
  static constexpr int kMaxBuyCount = 100;  // the most one purchase asks for

  // What a merchant pays for one: half the list price, rounded down.
  static int SellUnit(int price) { return price / 2; }
  static long long Total(int unit, int count) {
    return static_cast<long long>(unit) * static_cast<long long>(count);
  }
  // The day's shipment pays a quarter of the list price of the stack, at least 1 a slot.
  static long long ShipValue(int quantity, int price);
  // Items marked unsellable (the starting tools, quest items) and free ones are refused.
  static bool CanSell(const ItemBase& item);
};

}  // namespace game
