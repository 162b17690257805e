#include <string>

#include "app/RunnerFixture.h"

namespace {

// From the town square at 9:00 through the store's door to its counter; Buy, then on the
// goods list: the first (cheapest) seed, the selector on "+".
constexpr const char* kToTheGoods =
    "hold Up 20\nwait 120\nhold Up 60\nwait 30\ntap Space\nwait 90\ntap Space\nwait 30\n"
    "tap Space\nwait 30\n";
// Two presses of "+" make three; Escape cancels, then three again, Down to OK and buy.
constexpr const char* kCancelThenBuyThree =
    "tap Return\nwait 10\ntap Return\nwait 5\ntap Return\nwait 5\ntap Escape\nwait 10\n"
    "tap Return\nwait 10\ntap Return\nwait 5\ntap Return\nwait 5\ntap Down\nwait 5\n"
    "tap Return\nwait 10\n";
// Close the list, Quit, read the farewell.
constexpr const char* kLeave =
    "tap Escape\nwait 20\ntap Space\nwait 30\ntap Down\nwait 5\ntap Down\nwait 5\ntap Space\n"
    "wait 120\ntap Space\nwait 60\n";

TEST_F(Runner, CancelThenBuyThreeSeedsChargesOnceAndTheVisitEnds) {
  WriteFile("buy.txt", std::string(kToTheGoods) + "dump " + Path("list.json") + "\n" +
                           kCancelThenBuyThree + kLeave + "pause\n");
  auto r = Exec("--headless --map 2 --pos 140.5,20.5 --time 09:00 --money 100 --store " +
                Path("s.db") + " --input " + Path("buy.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto list = Dump("list.json");
  ASSERT_FALSE(list["shop"].IsNull());
  EXPECT_EQ(list["shop"]["state"].AsString(), "Buying");
  const std::string code = list["shop"]["goods"][0]["code"].AsString();
  const int price = list["shop"]["goods"][0]["price"].AsInt();
  for (size_t k = 1; k < list["shop"]["goods"].Size(); ++k)
    EXPECT_LE(price, list["shop"]["goods"][k]["price"].AsInt());
  auto out = Dump("out.json");
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(out["shop"].IsNull());
  EXPECT_EQ(out["money"].AsInt(), 100 - 3 * price);
  int held = 0;
  for (size_t k = 0; k < out["bag"].Size(); ++k)
    if (out["bag"][k]["code"].AsString() == code) held = out["bag"][k]["qty"].AsInt();
  EXPECT_EQ(held, 3);
  // The saved game keeps the money.
  auto back = Exec("--headless --continue --store " + Path("s.db") + " --frames 2 --dump-state " +
                   Path("back.json"));
  ASSERT_EQ(back.exitCode, 0) << back.output;
  EXPECT_EQ(Dump("back.json")["money"].AsInt(), 100 - 3 * price);
}

TEST_F(Runner, TheStoreIsShutOutsideItsHours) {
  WriteFile("walk.txt", "hold Up 20\nwait 120\n");
  auto r = Exec("--headless --map 2 --pos 140.5,20.5 --time 19:30 --input " + Path("walk.txt") +
                " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("out.json")["map"].AsInt(), 2);
}

TEST_F(Runner, MoneyIsRefusedOutsideItsRange) {
  auto r = Exec("--headless --money -1 --frames 1");
  EXPECT_EQ(r.exitCode, 2) << r.output;
}

}  // namespace

namespace {

// At the stove of the player's house: open the menu, the first recipe (Salad) is known; Right
// to Cook, then the cooking step; Escape closes the menu.
TEST_F(Runner, CookingASaladTakesItsIngredientsAndTheMenuHoldsTheMode) {
  WriteFile("cook.txt", "wait 10\ntap Up\nwait 20\ntap Space\nwait 30\ndump " + Path("open.json") +
                            "\ntap Right\nwait 5\ntap Return\nwait 150\n" +
                            "tap Escape\nwait 20\npause\n");
  auto r =
      Exec("--headless --map 5 --pos 206.5,5.5 --bag Tomato:1,Carrot:1 --recipes 1,0 --store " +
           Path("s.db") + " --input " + Path("cook.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto open = Dump("open.json");
  EXPECT_EQ(open["gameState"].AsString(), "Cooking");
  EXPECT_TRUE(open["cooking"]["canCook"].AsBool());
  auto out = Dump("out.json");
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(out["cooking"].IsNull());
  std::string foods;
  for (size_t k = 0; k < out["bag"].Size(); ++k) foods += out["bag"][k]["name"].AsString() + ",";
  EXPECT_NE(foods.find("Salad,"), std::string::npos) << foods;
  EXPECT_EQ(foods.find("Tomato,"), std::string::npos) << foods;
  EXPECT_EQ(foods.find("Carrot,"), std::string::npos) << foods;
  EXPECT_TRUE(out["recipes"][0]["unlocked"].AsBool());
  EXPECT_FALSE(out["recipes"][1]["unlocked"].AsBool());
  auto back = Exec("--headless --continue --store " + Path("s.db") + " --frames 2 --dump-state " +
                   Path("back.json"));
  ASSERT_EQ(back.exitCode, 0) << back.output;
  EXPECT_FALSE(Dump("back.json")["recipes"][1]["unlocked"].AsBool());
  EXPECT_TRUE(Dump("back.json")["recipes"][0]["unlocked"].AsBool());
}

TEST_F(Runner, ANewGameKnowsTwoRecipes) {
  auto r = Exec("--headless --new-game --frames 2 --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  int known = 0;
  ASSERT_GE(out["recipes"].Size(), 8u);
  for (size_t k = 0; k < out["recipes"].Size(); ++k)
    known += out["recipes"][k]["unlocked"].AsBool();
  EXPECT_EQ(known, 2);
  EXPECT_EQ(out["money"].AsInt(), 0);
}

}  // namespace

namespace {

// Into the Healing Hall at 9:00 and to its vending machine: the goods list opens at once,
// with no question first, and no pick from the key that opened it.
TEST_F(Runner, TheHallsVendingMachineOpensItsGoods) {
  WriteFile("hall.txt",
            "hold Up 20\nwait 120\nhold Left 40\nwait 10\nhold Up 60\nwait 20\ntap Space\n"
            "wait 30\n");
  auto r = Exec("--headless --map 2 --pos 127.5,20.5 --time 09:00 --input " + Path("hall.txt") +
                " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_EQ(out["map"].AsInt(), 10);
  ASSERT_FALSE(out["shop"].IsNull());
  EXPECT_EQ(out["shop"]["state"].AsString(), "Buying");
  EXPECT_FALSE(out["shop"]["merchant"].AsBool());
  EXPECT_FALSE(out["shop"]["selector"]["open"].AsBool());
}

}  // namespace
