/*
 * Checks the arithmetic of trade and the wallet's limits: merchants pay half of a unit price,
 * shipments a quarter of a slot, and sums are worked out wide and then held inside the wallet's
 * int range.
 */
#include <gtest/gtest.h>

#include "game/trade/TradeRules.h"
#include "game/trade/Wallet.h"

namespace {

using game::TradeRules;
using game::Wallet;

TEST(TradeRules, MerchantsPayHalfRoundedDown) {
  struct Case {
    int price, count;
    long long paid;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{5, 1, 2}, Case{5, 3, 6}, Case{60, 10, 300}}) {
    EXPECT_EQ(TradeRules::Total(TradeRules::SellUnit(c.price), c.count), c.paid)
        << c.price << " x " << c.count;
  }
}

TEST(TradeRules, TheShipmentPaysAQuarterAndAtLeastOneASlot) {
  struct Case {
    int quantity, price;
    long long paid;
  };
  for (const Case& c : {Case{1, 3, 1}, Case{10, 10, 25}, Case{1, 0, 1}, Case{9999, 200, 499950}})
    EXPECT_EQ(TradeRules::ShipValue(c.quantity, c.price), c.paid) << c.quantity << " x " << c.price;
}

TEST(TradeRules, ABigCountTimesABigPriceDoesNotWrap) {
  // The product does not fit in 32 bits, so the total has to be a long long before it is
  // multiplied.
  EXPECT_EQ(TradeRules::Total(2147483647, 100), 214748364700LL);
}

TEST(Wallet, SumsAreHeldInsideTheRange) {
  Wallet w;
  w.AddMoney(TradeRules::Total(2147483647, 100));
  EXPECT_EQ(w.money(), 2147483647);
  // Taking more than the wallet holds stops at 0 instead of going negative.
  w.TakeMoney(TradeRules::Total(2147483647, 100));
  EXPECT_EQ(w.money(), 0);
  w.AddMoney(50);
  EXPECT_TRUE(w.HasMoney(50));
  EXPECT_FALSE(w.HasMoney(51));
}

TEST(Wallet, PassingOutHalvesWithoutTheEvent) {
  struct Case {
    int before, after;
  };
  for (const Case& c : {Case{7, 3}, Case{0, 0}, Case{1, 0}, Case{100, 50}}) {
    Wallet w;
    int events = 0;
    w.SetMoney(c.before);
    // Subscribed after SetMoney, so that setting up the sum is not counted as an event.
    w.eventOnMoneyChanged.Subscribe([&events] { ++events; });
    w.LoseMoneyOnDeath();
    EXPECT_EQ(w.money(), c.after);
    EXPECT_EQ(events, 0);
  }
}

}  // namespace
