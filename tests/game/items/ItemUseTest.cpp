/*
 * Tests what items do when used and how they describe themselves. For RecoveryItem, tables pair a
 * function that sets a few fields on a blank item with the expected outcome, which pins down which
 * field wins when Use or GetDescription looks at them; the other item classes are checked one at a
 * time. Monsters come from shipped species and are made afresh for each case, so HP, status and PP
 * do not carry over.
 */
#include <gtest/gtest.h>

#include "../zephlets/ZephletTestSupport.h"
#include "game/items/FishItem.h"
#include "game/items/RecoveryItem.h"
#include "game/items/TmItem.h"
#include "game/items/ToolBase.h"
#include "game/zephlets/ConditionsDB.h"

namespace {

using game::ConditionID;
using game::RecoveryItem;

const game::ZephletDatabase& ShippedContent() {
  static const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  return db;
}

// The monster's maximum HP has to be at least 25, or the potion cases that heal from 5 to 25 would
// stop at the maximum.
struct Mons {
  game::Zephlet mon = zephtest::MakeMon(*ShippedContent().Species(0), 20);
};

// A plain function pointer accepts the tables' lambdas because they capture nothing. The preset
// description lets a test tell a generated text from the fallback.
RecoveryItem Item(void (*set)(RecoveryItem&)) {
  RecoveryItem r;
  r.description = "plain";
  set(r);
  return r;
}

void Poison(game::Zephlet& m) {
  m.RestoreStatus(game::ConditionsDB::Get(ConditionID::psn));
}

// Revives work only at 0 HP and leave no poison behind, while a potion does nothing at 0 or at
// full HP. A cure has to match the status the monster has: the burn cure on a poisoned one is not
// used.
TEST(RecoveryItem, UseFollowsItsStepsInOrder) {
  struct Case {
    const char* what;
    void (*item)(RecoveryItem&);
    int hp;  // -1 = MaxHP
    bool poisoned;
    bool used;
    int hpAfter;  // -1 = MaxHP, -2 = MaxHP / 2
    bool poisonedAfter;
  } cases[] = {
      {"revive on HP 1", [](RecoveryItem& r) { r.revive = true; }, 1, false, false, 1, false},
      {"revive fainted", [](RecoveryItem& r) { r.revive = true; }, 0, true, true, -2, false},
      {"max revive", [](RecoveryItem& r) { r.maxRevive = true; }, 0, true, true, -1, false},
      {"potion at full", [](RecoveryItem& r) { r.hpAmount = 20; }, -1, false, false, -1, false},
      {"potion fainted", [](RecoveryItem& r) { r.hpAmount = 20; }, 0, false, false, 0, false},
      {"potion hurt", [](RecoveryItem& r) { r.hpAmount = 20; }, 5, false, true, 25, false},
      {"hp and cure heal only",
       [](RecoveryItem& r) {
         // With both fields set, healing 5 to 25 HP ends the use, so the poison stays.
         r.hpAmount = 20;
         r.status = ConditionID::psn;
       },
       5, true, true, 25, true},
      {"antidote", [](RecoveryItem& r) { r.status = ConditionID::psn; }, 5, true, true, 5, false},
      {"antidote, no status", [](RecoveryItem& r) { r.status = ConditionID::psn; }, 5, false, false,
       5, false},
      {"burn cure on poison", [](RecoveryItem& r) { r.status = ConditionID::brn; }, 5, true, false,
       5, true},
      {"cure all", [](RecoveryItem& r) { r.recoverAllStatus = true; }, 5, true, true, 5, false},
      {"ether", [](RecoveryItem& r) { r.ppAmount = 5; }, 5, false, true, 5, false},
      {"nothing", [](RecoveryItem&) {}, 5, false, false, 5, false},
  };
  for (const Case& c : cases) {
    Mons m;
    const int max = m.mon.MaxHP();
    m.mon.SetHP(c.hp < 0 ? max : c.hp);
    if (c.poisoned) Poison(m.mon);
    RecoveryItem item = Item(c.item);
    EXPECT_EQ(item.Use(&m.mon), c.used) << c.what;
    // Turns the table's negative markers into HP. Halving is integer division, so a maximum of 45
    // gives 22.
    const int expect = c.hpAfter == -1 ? max : c.hpAfter == -2 ? max / 2 : c.hpAfter;
    EXPECT_EQ(m.mon.HP(), expect) << c.what;
    EXPECT_EQ(m.mon.Status() != nullptr, c.poisonedAfter) << c.what;
  }
}

TEST(RecoveryItem, EtherFillsEveryMoveUpToItsMaximum) {
  Mons m;
  // Without moves, the loops below would pass and check nothing.
  ASSERT_FALSE(m.mon.Moves().empty());
  // Emptied first, so that a move passed over by Use stays at 0 and is noticed.
  for (game::Move& mv : m.mon.Moves()) mv.SetPP(0);
  RecoveryItem full = Item([](RecoveryItem& r) { r.restoreMaxPP = true; });
  EXPECT_TRUE(full.Use(&m.mon));
  for (const game::Move& mv : m.mon.Moves()) EXPECT_EQ(mv.PP(), mv.Base().pp);
}

TEST(RecoveryItem, DescriptionsAndHealKinds) {
  // The first number of kind is the sort of healing: 0 revive, 1 HP, 2 status, 3 PP, which the
  // texts call MP. The second is the amount for a fixed 20 HP or 5 PP and a marker otherwise;
  // restoring the maximum is -1 for HP but 0 for PP. An item without an effect gives {0, 0} and
  // its own description.
  struct Case {
    void (*item)(RecoveryItem&);
    const char* text;
    std::pair<int, int> kind;
  } cases[] = {
      {[](RecoveryItem& r) { r.revive = true; },
       "REVIVE with half <color=#37FF31>HP</color>",
       {0, -1}},
      {[](RecoveryItem& r) { r.maxRevive = true; },
       "REVIVE with full <color=#37FF31>HP</color>",
       {0, 0}},
      {[](RecoveryItem& r) { r.restoreMaxHP = true; },
       "Restore max <color=#37FF31>HP</color>",
       {1, -1}},
      {[](RecoveryItem& r) { r.hpAmount = 20; }, "Restore 20 <color=#37FF31>HP</color>", {1, 20}},
      {[](RecoveryItem& r) { r.recoverAllStatus = true; },
       "Recover from all <color=#FF31F3>STATUS</color> effects",
       {2, 1}},
      {[](RecoveryItem& r) { r.status = ConditionID::psn; },
       "Recover from <color=#B94BFFFF>psn</color>",
       {2, 0}},
      {[](RecoveryItem& r) { r.restoreMaxPP = true; },
       "Restore max <color=#FFF731>MP</color>",
       {3, 0}},
      {[](RecoveryItem& r) { r.ppAmount = 5; }, "Restore 5 <color=#FFF731>MP</color>", {3, 5}},
      {[](RecoveryItem&) {}, "plain", {0, 0}},
  };
  for (const Case& c : cases) {
    RecoveryItem item = Item(c.item);
    EXPECT_EQ(item.GetDescription(), c.text);
    EXPECT_EQ(item.GetMonsterHealTypeAmt(), c.kind) << c.text;
  }
}

TEST(OtherItems, FishToolSeedAndDisc) {
  game::FishItem fish;
  // The size is left at its default, which the text gives as small.
  fish.timeToCatch = game::TimeOfDay::Night;
  EXPECT_EQ(fish.GetDescription(), "small fish active during the Night");
  fish.fishSize = game::FishSize::XLarge;
  fish.timeToCatch = game::TimeOfDay::None;
  EXPECT_EQ(fish.GetDescription(), "XLarge found anytime of day");
  EXPECT_FLOAT_EQ(fish.GetFishStrength(), 0.3f);
  EXPECT_EQ(fish.GetSkillIncreaseByFish(), 6);

  game::ToolBase tool;
  tool.toolUpImages = {"a", "b", "c"};
  // The level counts from 0 into the images, so level 1 picks the second one.
  tool.toolLevel = 1;
  EXPECT_EQ(tool.GetItemImage(), "b");

  game::ItemBase seed;
  seed.itemType = game::ItemType::Seed;
  seed.itemName = "Turnip Seeds";
  // Set to a different text to show that a seed answers with its name instead.
  seed.description = "other";
  EXPECT_EQ(seed.GetDescription(), "Turnip Seeds");

  const game::ZephletDatabase& content = ShippedContent();
  const game::Zephlet mon = zephtest::MakeMon(*content.Species(0), 10);
  // front() needs a list that is not empty, so this has to stop the test before the call below.
  ASSERT_FALSE(mon.Base().learnableByItems.empty());
  game::TmItem disc;
  disc.assetName = "Disc";
  disc.move = mon.Base().learnableByItems.front();
  EXPECT_EQ(disc.Name(), "Disc: " + disc.move->moveName);
  EXPECT_TRUE(disc.CanBeTaught(mon));
  disc.move = content.Moves().FindByName("Desperate Lunge");
  // Without this check, a renamed move would hand CanBeTaught a null move instead of one the
  // monster cannot be taught.
  ASSERT_NE(disc.move, nullptr);
  EXPECT_FALSE(disc.CanBeTaught(mon));
}

}  // namespace
