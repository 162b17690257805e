#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

// Steps inside the route's west long grass until a wild battle has started.
std::string WalkUntilABattle() {
  std::string s;
  for (int i = 0; i < 40; ++i) s += "hold D 2\nwait 14\nhold A 2\nwait 14\n";
  return s + "wait 60\n";
}

// The Bag action, from wherever the walk left the focus among the four actions.
constexpr const char* kOpenTheBag =
    "tap Up\nwait 2\ntap Left\nwait 2\ntap Right\nwait 2\naction Submit\nwait 30\n";
// The card below the six tools, then a click on the use button.
constexpr const char* kThrowTheCard =
    "tap Down\nwait 2\naction Submit\nwait 10\n"
    "pointer 198 111 down\nwait 1\npointer 198 111 up\nwait 300\n";

// The same by keys alone: Right along the row to the buttons, Return on the first.
constexpr const char* kThrowTheCardByKeys =
    "tap Down\nwait 2\ntap Return\nwait 10\n"
    "tap Right\nwait 2\ntap Right\nwait 2\ntap Right\nwait 2\ntap Right\nwait 2\n"
    "tap Right\nwait 2\ntap Right\nwait 2\ntap Return\nwait 300\n";

int Held(const engine::DataNode& dump, const char* code) {
  const engine::DataNode bag = dump["bag"];
  for (size_t i = 0; i < bag.Size(); ++i)
    if (bag[i]["code"].AsString() == code) return bag[i]["qty"].AsInt();
  return 0;
}

int CardsHeld(const engine::DataNode& dump) {
  return Held(dump, "m4");
}

}  // namespace

TEST_F(Runner, TheBagActionOpensTheBagAndACardLeavesItWhenThrown) {
  WriteFile("walk.txt", WalkUntilABattle() + "dump " + Path("battle.json") + "\n" + kOpenTheBag +
                            "dump " + Path("bag.json") + "\n" + kThrowTheCard);
  auto r = Exec(
      "--headless --new-game --party Nibbun:10 --map 1 --pos 73.5,19.5 --bag \"Catch Card:3\" "
      "--input " +
      Path("walk.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(Dump("battle.json")["battle"].IsObject()) << r.output;
  auto bag = Dump("bag.json");
  EXPECT_EQ(bag["battle"]["state"].AsString(), "Bag");
  EXPECT_TRUE(bag["bagMenu"]["open"].AsBool());
  EXPECT_EQ(CardsHeld(bag), 3);
  auto out = Dump("out.json");
  EXPECT_EQ(CardsHeld(out), 2);
  EXPECT_FALSE(out["bagMenu"]["open"].AsBool());
  EXPECT_EQ(out["battle"]["messages"][1].AsString(), "Player threw a CATCH CARD");
  EXPECT_EQ(out["log"].Size(), 0u);
}

// --cards fills the bag; the random agent's card choice goes through it.
TEST_F(Runner, TheRandomAgentThrowsTheCardsOfTheCardsOption) {
  WriteFile("walk.txt", WalkUntilABattle());
  auto r = Exec(
      "--headless --new-game --party Nibbun:10 --map 1 --pos 73.5,19.5 --cards 3 "
      "--battle-agent random --seed 1 --input " +
      Path("walk.txt") + " --frames 6000 --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_LT(CardsHeld(out), 3);
  EXPECT_EQ(out["log"].Size(), 0u);
}

// A keyboard player throws a card in battle without the mouse.
TEST_F(Runner, TheBagsButtonsAreReachedByKeysInABattle) {
  WriteFile("walk.txt", WalkUntilABattle() + kOpenTheBag + kThrowTheCardByKeys);
  auto r = Exec(
      "--headless --new-game --party Nibbun:10 --map 1 --pos 73.5,19.5 --bag \"Catch Card:3\" "
      "--input " +
      Path("walk.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_EQ(CardsHeld(out), 2);
  EXPECT_EQ(out["battle"]["messages"][1].AsString(), "Player threw a CATCH CARD");
}
