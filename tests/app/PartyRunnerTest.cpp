#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

std::string Species(const engine::DataNode& party, size_t i) {
  return party[i]["species"].AsString();
}

}  // namespace

// P opens the party screen; Submit on the first member, down to Switch, Submit, then Submit
// on the first member offered swaps the first two, as a player at the keyboard would.
TEST_F(Runner, ThePartyKeyOpensTheScreenAndASwapReordersTheParty) {
  WriteFile("swap.txt",
            "wait 5\ntap P\nwait 5\ndump " + Path("open.json") +
                "\ntap Return\nwait 3\ntap Down\nwait 2\ntap Return\nwait 3\ntap Return\nwait 3\n"
                "tap Escape\nwait 3\n");
  auto r = Exec("--headless --new-game --party Nibbun:10,Tindle:12,Pebblot:5 --input " +
                Path("swap.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto open = Dump("open.json");
  EXPECT_EQ(open["gameState"].AsString(), "PartyScreen");
  EXPECT_TRUE(open["partyScreen"]["open"].AsBool());
  EXPECT_EQ(open["partyScreen"]["message"].AsString(), "Choose a Zephlet");
  auto out = Dump("out.json");
  EXPECT_EQ(Species(out["party"], 0), "Tindle");
  EXPECT_EQ(Species(out["party"], 1), "Nibbun");
  EXPECT_EQ(Species(out["party"], 2), "Pebblot");
  EXPECT_FALSE(out["partyScreen"]["open"].AsBool());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(out["favMon"].AsInt(), -1);
  EXPECT_TRUE(out["follower"].IsNull());
  EXPECT_EQ(out["storage"].Size(), 0u);
  EXPECT_EQ(out["party"][0]["nickname"].AsString(), "");
  EXPECT_EQ(out["log"].Size(), 0u);
}

// At the terminal: Deposit, choose the first member, read the message on with the key that
// also chooses slots (it must send nobody else), leave; then the cloud shows the one sent.
TEST_F(Runner, TheTerminalDepositsOneAndTheCloudShowsIt) {
  WriteFile("pc.txt",
            "wait 10\ntap W\nwait 10\ntap Space\nwait 90\ntap Space\nwait 30\ntap Down\n"
            "wait 5\ntap Space\nwait 30\ntap Return\nwait 60\ndump " +
                Path("sent.json") + "\ntap Space\nwait 60\ntap Escape\nwait 30\ndump " +
                Path("left.json") +
                "\ntap Space\nwait 90\ntap Space\nwait 30\ntap Space\nwait 40\n");
  auto r = Exec(
      "--headless --new-game --party Nibbun:10,Tindle:12,Pebblot:5 --map 5 --pos "
      "205.5,5.5 --input " +
      Path("pc.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto sent = Dump("sent.json");
  EXPECT_EQ(sent["gameState"].AsString(), "Dialog");
  EXPECT_EQ(sent["dialog"]["text"].AsString(), "Sent Nibbun to the cloud");
  auto left = Dump("left.json");
  EXPECT_EQ(left["gameState"].AsString(), "FreeRoam");
  EXPECT_FALSE(left["dialog"]["open"].AsBool());
  EXPECT_EQ(left["storage"].Size(), 1u);
  EXPECT_EQ(left["party"].Size(), 2u);
  auto out = Dump("out.json");
  EXPECT_EQ(out["gameState"].AsString(), "Cloud");
  EXPECT_TRUE(out["cloudMenu"]["open"].AsBool());
  EXPECT_EQ(out["cloudMenu"]["currID"].AsInt(), 0);
}
