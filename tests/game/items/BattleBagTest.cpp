/*
 * Runs the real bag menu inside a real battle and checks that an item's effect, its cost in turns
 * and the count in the bag agree. A test starts a fight, opens the bag through the battle's own
 * Bag action, picks an item and presses use; the outcome is read from the battle's messages, state
 * and turn number. Both sides know a single move, which keeps the opponent's reply predictable.
 * Card throws are decided by scripted draws placed between two computed bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BagFixture.h"
#include "engine/core/Random.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/HeadlessBattle.h"
#include "game/items/BattleBag.h"
#include "game/items/ZephRingItem.h"

namespace itemtest {
namespace {

using game::BattleState;

// The real bag menu inside a real battle: the battle's Bag action, the menu's buttons.
class BattleBagTest : public BagFixture {
 protected:
  BattleBagTest() { game::BattleBag::Connect(*items, Battle()); }
  // The battle was started on the party held by the base fixture. This body runs before the base
  // members are destroyed, so the units are dropped while that party still exists.
  ~BattleBagTest() override { Battle().ClearUnits(); }

  game::BattleSystem& Battle() { return driver.battle(); }
  game::Zephlet OnlyMove(const char* species, int level, const char* move) {
    engine::SeededRandom r(7);
    game::Zephlet mon = game::Zephlet::Create(*zephlets.FindSpecies(species), level, r);
    // Removes the first move until none can be removed, so the move learned below is the only one.
    // The fixed seed creates the same monster on every run.
    while (mon.ForgetMove(0)) {
    }
    mon.LearnMove(*zephlets.Moves().FindByName(move));
    return mon;
  }
  void StartWild() {
    party[0] = OnlyMove("Tindle", 20, "Rally Cry");
    Battle().StartBattle(party, OnlyMove("Pebblot", 2, "Burrow Guard"),
                         game::BattleTrigger::LongGrass);
    ASSERT_EQ(Battle().state, BattleState::ActionSelection);
  }
  // The Bag action, then a click on the item's grid button and on the use button.
  void UseFromBag(const std::string& code) {
    Battle().SelectAction(1);
    ASSERT_EQ(Battle().state, BattleState::Bag);
    ASSERT_TRUE(menu().IsOpen());
    ASSERT_EQ(menu().context, game::BagContext::Battle);
    const int button = ButtonOf(code);
    ASSERT_GE(button, 0) << code;
    menu().ItemClicked(button);
    menu().UseItemButton();
  }
  bool Saw(const std::string& line) const {
    const auto& m = driver.battle().messages;
    return std::find(m.begin(), m.end(), line) != m.end();
  }
  // Matches the start of a line, so it works only while the opponent is a Pebblot.
  bool EnemyActed() const {
    for (const std::string& line : driver.battle().messages)
      if (line.rfind("Pebblot used", 0) == 0) return true;
    return false;
  }
  // The shake check's bound for a card at the wild monster's full HP.
  float ShakeBound(const game::Zephlet& wild, const std::string& code) {
    // The cast throws if the code names an item that isn't a card, which fails the test at once.
    const auto& card = dynamic_cast<const game::ZephRingItem&>(Item(code));
    const float a = game::BattleRules::CatchValue(wild.Base().catchRate, wild.MaxHP(), wild.HP(),
                                                  card.catchRateModifier, 1);
    // A shake holds when its draw is below this bound, and a higher catch value raises the bound.
    // With a = 255 the quotient is 65536, its fourth root is 16, and the bound is 65535.
    return 1048560.f / std::sqrt(std::sqrt(16711680.f / a));
  }

  game::HeadlessBattle driver{h.engine(), zephlets.Moves().FallbackMove()};
};

TEST_F(BattleBagTest, APotionHealsTheFightingMonsterAndCostsTheTurn) {
  bag().AddItem(Item("p0"), 2);
  StartWild();
  // HP is lowered after the start because StartWild puts a new monster into party[0].
  party[0].SetHP(1);
  const int turn = Battle().turn;
  UseFromBag("p0");
  EXPECT_FALSE(menu().IsOpen());
  EXPECT_GT(party[0].HP(), 1);
  EXPECT_EQ(Held("p0"), 1);
  EXPECT_TRUE(Saw(Item("p0").itemName + " used on " + party[0].GetNickName()));
  // Using an item takes the place of a move: the opponent still acts, and then the next turn
  // begins.
  EXPECT_TRUE(EnemyActed());
  EXPECT_GT(Battle().turn, turn);
  EXPECT_EQ(Battle().state, BattleState::ActionSelection);
}

// With draws between the two cards' bounds only the stronger card holds: the throw uses the
// chosen card's rate, and only the thrown card leaves the bag.
TEST_F(BattleBagTest, ACardFromTheBagIsThrownWithItsOwnRate) {
  struct Case {
    const char* code;
    bool caught;
  } cases[] = {{"m4", false}, {"m6", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Both kinds are in the bag in each round, so a throw that took the wrong one would show.
    // Cards left from the first round stay, so the counts are read after adding: the second round
    // begins with 3 of m4 and 4 of m6.
    bag().AddItem(Item("m4"), 2);
    bag().AddItem(Item("m6"), 2);
    const int basic = Held("m4"), ultra = Held("m6");
    StartWild();
    const float weak = ShakeBound(*Battle().EnemyMon(), "m4");
    const float strong = ShakeBound(*Battle().EnemyMon(), "m6");
    // A gap of more than 1 guarantees a whole number that is too high for the weak card and low
    // enough for the strong one. With bounds of 100.4 and 102 the draw would be 101.
    ASSERT_LT(weak + 1, strong);
    const int draw = static_cast<int>(std::ceil(weak));
    engine::ScriptedRandom r;
    if (c.caught) {
      // A catch needs four shakes that hold.
      r.Int(draw).Int(draw).Int(draw).Int(draw);
    } else {
      r.Int(draw).Int(0);  // the failed shake, the opponent's move
    }
    Battle().random = &r;
    UseFromBag(c.code);
    // The battle only borrows the script, which ends with this round, so the pointer is cleared
    // first.
    Battle().random = nullptr;
    EXPECT_FALSE(menu().IsOpen());
    // An empty script shows that the throw took exactly the expected draws: no extra shake and no
    // skipped reply.
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_TRUE(Saw(std::string("Player threw a ") + (c.caught ? "ULTRA CARD" : "CATCH CARD")));
    EXPECT_EQ(party.size(), c.caught ? 2u : 1u);
    EXPECT_EQ(Battle().state, c.caught ? BattleState::BattleOver : BattleState::ActionSelection);
    EXPECT_EQ(Held("m4"), basic - (c.caught ? 0 : 1));
    EXPECT_EQ(Held("m6"), ultra - (c.caught ? 1 : 0));
    // A caught monster joins the party, so it is removed to begin the next round with one.
    party.erase(party.begin() + 1, party.end());
  }
}

TEST_F(BattleBagTest, ATrainerRefusesTheCardAndTheBagKeepsIt) {
  bag().AddItem(Item("m4"), 1);
  party[0] = OnlyMove("Tindle", 20, "Rally Cry");
  std::vector<game::Zephlet> foes{OnlyMove("Pebblot", 3, "Burrow Guard")};
  Battle().StartTrainerBattle(party, {"Ada", &foes, {}});
  UseFromBag("m4");
  EXPECT_FALSE(menu().IsOpen());
  EXPECT_TRUE(Saw("You can't catch someone elses Zephlet!"));
  // The refused card is kept, but the turn is spent all the same and the opponent acts.
  EXPECT_EQ(Held("m4"), 1);
  EXPECT_EQ(foes.size(), 1u);
  EXPECT_TRUE(EnemyActed());
  EXPECT_EQ(Battle().state, BattleState::ActionSelection);
}

TEST_F(BattleBagTest, ClosingTheBagUnusedGoesBackToTheActions) {
  bag().AddItem(Item("m4"), 1);
  StartWild();
  const int turn = Battle().turn;
  Battle().SelectAction(1);
  ASSERT_TRUE(menu().IsOpen());
  menu().CloseInventory();
  EXPECT_FALSE(menu().IsOpen());
  EXPECT_EQ(Battle().state, BattleState::ActionSelection);
  // Looking into the bag is free: unlike a refused card, closing it costs no turn and brings no
  // reply.
  EXPECT_EQ(Battle().turn, turn);
  EXPECT_FALSE(EnemyActed());
  EXPECT_EQ(Held("m4"), 1);
  // The world's game state was never touched: the battle keeps its own.
  EXPECT_NE(gc.state(), game::GameState::InvStorage);
}

// The random agent's card choice goes through the open bag menu.
TEST_F(BattleBagTest, TheRandomAgentThrowsCardsFromTheBag) {
  bag().AddItem(Item("m4"), 20);
  party[0] = OnlyMove("Tindle", 5, "Rally Cry");
  game::RandomAgent agent(5);
  const auto result = driver.RunWild(party, OnlyMove("Pebblot", 30, "Burrow Guard"), agent, 4);
  ASSERT_TRUE(result.finished) << result.error;
  int thrown = 0;
  // Each matching message adds 1, since the comparison is a bool.
  for (const std::string& line : result.messages) thrown += line == "Player threw a CATCH CARD";
  EXPECT_GT(thrown, 0);
  // How many cards the agent throws is left open. The test asks for at least one and ties the
  // bag's loss to the number of throws reported.
  EXPECT_EQ(Held("m4"), 20 - thrown);
}

}  // namespace
}  // namespace itemtest
