// Selling at the store, shipping from the farm's chest and cooking at the house's stove with a
// gamepad alone and with touch alone (the phone's layout: the on-screen d-pad and buttons,
// taps on the menus).
#include <string>

#include "app/RunnerFixture.h"

namespace tradeinput {

// Its own suite name: the runner fixture lives in an unnamed namespace per build batch.
class TradeInputRunner : public Runner {};

// The phone's controls and the menus' buttons, in reference pixels.
constexpr int kDPadUp[] = {32, 133};
constexpr int kUse[] = {300, 160};
constexpr int kDialogueBox[] = {160, 150};

std::string HoldDPadUp(int frames, int wait) {
  const std::string at = std::to_string(kDPadUp[0]) + " " + std::to_string(kDPadUp[1]);
  return "pointer " + at + " down\nwait " + std::to_string(frames) + "\npointer " + at +
         " up\nwait " + std::to_string(wait) + "\n";
}

// Up through the store's door to the counter, the storekeeper's question read out and Sell
// chosen; on the bag's list the next page (the six tools fill the first), the turnips, the
// count raised to three and confirmed; then the list closed, Quit and the farewell.
std::string SellThreeTurnipsByPad() {
  return "pad-press DPadUp\nwait 20\npad-release DPadUp\nwait 120\npad-press DPadUp\nwait 60\n"
         "pad-release DPadUp\nwait 30\n" +
         Pad("South", 90) + Pad("South", 30) + Pad("DPadDown") + Pad("South", 30) +
         Repeat(6, Pad("DPadDown", 4)) + Pad("South", 10) + Pad("South", 10) + Pad("South") +
         Pad("South") + Pad("DPadDown") + Pad("South", 10) + Pad("East", 20) + Pad("South", 30) +
         Pad("DPadDown") + Pad("DPadDown") + Pad("South", 120) + Pad("South", 60);
}

std::string SellThreeTurnipsByTouch() {
  return HoldDPadUp(20, 120) + HoldDPadUp(60, 30) + Tap(kUse[0], kUse[1], 90) +
         Tap(kDialogueBox[0], kDialogueBox[1], 30) + Tap(264, 92, 30) /* Sell */ +
         Tap(110, 139) /* next page */ + Tap(160, 47) /* the first row */ +
         Repeat(2, Tap(210, 72)) /* + */ + Tap(196, 111) /* OK */ + Tap(232, 138, 30) /* Close */ +
         Tap(kDialogueBox[0], kDialogueBox[1], 30) + Tap(264, 108, 120) /* Quit */ +
         Tap(kDialogueBox[0], kDialogueBox[1], 60);
}

// Facing the chest from below, opened; the turnips picked, Deposit, the count raised to all
// five and confirmed, the bag closed.
std::string ShipFiveTurnipsByPad() {
  return Pad("DPadUp", 20) + Pad("South", 40) + Pad("DPadDown") + Pad("South") +
         Repeat(6, Pad("DPadRight", 4)) + Pad("South", 10) + Pad("DPadRight") + Pad("DPadUp") +
         Repeat(4, Pad("South")) + Pad("DPadDown") + Pad("DPadLeft") + Pad("South", 10) +
         Pad("East", 20);
}

std::string ShipFiveTurnipsByTouch() {
  return Tap(kDPadUp[0], kDPadUp[1], 20) + Tap(kUse[0], kUse[1], 40) + Tap(27, 57) /* turnips */ +
         Tap(197, 111) /* Deposit */ + Repeat(4, Tap(201, 77, 5)) /* + */ + Tap(130, 97) /* OK */ +
         Tap(267, 143, 20) /* Close */;
}

int Held(const engine::DataNode& dump, const std::string& name) {
  for (size_t k = 0; k < dump["bag"].Size(); ++k)
    if (dump["bag"][k]["name"].AsString() == name) return dump["bag"][k]["qty"].AsInt();
  return 0;
}

struct InputCase {
  const char* name;
  const char* platform;
  std::string script;
};

// A turnip sells to the store for 30 (half its price): three bring 90, two stay in the bag,
// and the visit ends in free roam.
TEST_F(TradeInputRunner, TurnipsSellAtTheStoreByPadAndByTouch) {
  const InputCase cases[] = {{"pad", "pc", SellThreeTurnipsByPad()},
                             {"touch", "mobile", SellThreeTurnipsByTouch()}};
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("sell.txt", c.script);
    auto r = Exec(std::string("--headless --platform ") + c.platform +
                  " --map 2 --pos 140.5,20.5 --time 09:00 --bag Turnip:5 --input " +
                  Path("sell.txt") + " --dump-state " + Path("out.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto out = Dump("out.json");
    EXPECT_EQ(out["map"].AsInt(), 9);
    EXPECT_EQ(out["money"].AsInt(), 90);
    EXPECT_EQ(Held(out, "Turnip"), 2);
    EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
    EXPECT_TRUE(out["shop"].IsNull());
  }
}

// Five turnips shipped at 19:25 are in the chest with the bag closed; at 19:30 they sell for a
// quarter of their price each (5 x 60 / 4) and the chest is empty.
TEST_F(TradeInputRunner, TurnipsShipFromTheFarmsChestByPadAndByTouch) {
  const InputCase cases[] = {{"pad", "pc", ShipFiveTurnipsByPad()},
                             {"touch", "mobile", ShipFiveTurnipsByTouch()}};
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("ship.txt", c.script + "dump " + Path("shipped.json") + "\nwait 720\n");
    auto r = Exec(std::string("--headless --platform ") + c.platform +
                  " --map 3 --pos 24.5,37.5 --time 19:25 --bag Turnip:5 --input " +
                  Path("ship.txt") + " --dump-state " + Path("out.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto shipped = Dump("shipped.json");
    EXPECT_EQ(shipped["gameState"].AsString(), "FreeRoam");
    ASSERT_EQ(shipped["shippingChest"].Size(), 1u);
    EXPECT_EQ(shipped["shippingChest"][0]["qty"].AsInt(), 5);
    EXPECT_EQ(Held(shipped, "Turnip"), 0);
    EXPECT_EQ(shipped["money"].AsInt(), 0);
    auto out = Dump("out.json");
    EXPECT_EQ(out["money"].AsInt(), 75);
    EXPECT_EQ(out["shippingChest"].Size(), 0u);
  }
}

// At the house's stove with a tomato and a carrot: the menu opened, Cook (right of the
// recipe list) through its timed step, the menu closed; the salad is in the bag.
std::string CookASaladByPad() {
  return Pad("DPadUp", 20) + Pad("South", 30) + Pad("DPadRight") + Pad("South", 150) +
         Pad("East", 20);
}

std::string CookASaladByTouch() {
  return Tap(kDPadUp[0], kDPadUp[1], 20) + Tap(kUse[0], kUse[1], 30) +
         Tap(190, 123, 150) /* Cook */ + Tap(240, 123, 20) /* Close */;
}

TEST_F(TradeInputRunner, ASaladIsCookedByPadAndByTouch) {
  const InputCase cases[] = {{"pad", "pc", CookASaladByPad()},
                             {"touch", "mobile", CookASaladByTouch()}};
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("cook.txt", c.script);
    auto r = Exec(std::string("--headless --platform ") + c.platform +
                  " --map 5 --pos 206.5,5.5 --bag Tomato:1,Carrot:1 --recipes 1,0 --input " +
                  Path("cook.txt") + " --dump-state " + Path("out.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto out = Dump("out.json");
    EXPECT_EQ(Held(out, "Salad"), 1);
    EXPECT_EQ(Held(out, "Tomato") + Held(out, "Carrot"), 0);
    EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
    EXPECT_TRUE(out["cooking"].IsNull());
  }
}

}  // namespace tradeinput
