/*
 * Checks which bag buttons appear by passing plain queries to the rule function and comparing the
 * answer with a written table; no menu is opened. Each answer is folded into a string of letters,
 * so one row covers all six buttons at once, and the label is compared separately. The second test
 * covers the two inputs that the table holds fixed, the quantity and whose inventory is shown.
 */
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "game/items/BagMenuRules.h"

namespace {

using engine::PlatformType;
using game::BagContext;
using game::BagMenuRules;
using State = game::InventoryUIState;

// Every state x platform x context for a potion, a card, a bait, a tool and no selection:
// U use, T trash, M on monster, P on player, S sort, C choices open on selection.
TEST(BagMenuRules, ButtonsOfEveryStatePlatformAndContext) {
  // The table keeps raw pointers to these items, so the database and the bait have to live as long
  // as the loop.
  itemtest::SmallDb s;
  game::MiscItem bait;
  bait.itemType = game::ItemType::Bait;
  const game::ItemBase* potion = &s.Item("p0");
  const game::ItemBase* card = &s.Item("m0");
  const game::ItemBase* tool = &s.Item("t0");
  // A few patterns help when adding rows. The watch rows have no choice menu and offer the use
  // button directly where a PC opens choices: a card in the world gives US on the watch and CST on
  // a PC. Battle and fishing rows never sort. Deposit and withdraw show only the use button
  // whatever the item, and nothing without a selection.
  struct Case {
    State state;
    PlatformType platform;
    BagContext context;
    // Null stands for no selection, which hides every button but still has a label.
    const game::ItemBase* item;
    const char* label;
    const char* shown;
  } cases[] = {
      {State::ItemSelect, PlatformType::PC, BagContext::World, potion, "Select", "TMPSC"},
      {State::ItemSelect, PlatformType::Mobile, BagContext::World, potion, "Select", "TMPSC"},
      {State::ItemSelect, PlatformType::Watch, BagContext::World, potion, "Select", "UMPS"},
      {State::ItemSelect, PlatformType::PC, BagContext::World, card, "Select", "CST"},
      {State::ItemSelect, PlatformType::Watch, BagContext::World, card, "Select", "US"},
      {State::ItemSelect, PlatformType::PC, BagContext::World, tool, "Select", "SC"},
      {State::ItemSelect, PlatformType::PC, BagContext::World, nullptr, "Select", ""},
      {State::ItemSelect, PlatformType::PC, BagContext::Battle, potion, "Select", "TMPC"},
      {State::ItemSelect, PlatformType::PC, BagContext::Battle, card, "Select", "UC"},
      {State::ItemSelect, PlatformType::Watch, BagContext::Battle, card, "Select", "U"},
      {State::ItemSelect, PlatformType::PC, BagContext::Fishing, &bait, "Select", "UC"},
      {State::ItemSelect, PlatformType::PC, BagContext::Fishing, potion, "Select", "C"},
      {State::ItemSelect, PlatformType::Watch, BagContext::Fishing, potion, "Select", "U"},
      {State::ItemSelect, PlatformType::PC, BagContext::Shop, potion, "Sell", "U"},
      {State::Selling, PlatformType::Watch, BagContext::Shop, potion, "Sell", "U"},
      {State::PartySelect, PlatformType::PC, BagContext::World, potion, "Select", "TMPSC"},
      {State::MoveToForget, PlatformType::Mobile, BagContext::World, potion, "Select", "TMPSC"},
      {State::Deposit, PlatformType::PC, BagContext::World, potion, "Deposit", "U"},
      {State::Deposit, PlatformType::Watch, BagContext::World, tool, "Deposit", "U"},
      {State::Withdraw, PlatformType::Mobile, BagContext::World, card, "Take", "U"},
      {State::Withdraw, PlatformType::PC, BagContext::World, nullptr, "Take", ""},
  };
  for (const Case& c : cases) {
    // A fresh query for each row keeps values from leaking into the next and leaves ownInventory
    // at its default.
    BagMenuRules::Query q;
    q.state = c.state;
    q.platform = c.platform;
    q.context = c.context;
    q.item = c.item;
    // A quantity of 1 keeps the shop's rule for empty slots out of this table.
    q.quantity = 1;
    const game::BagButtons b = BagMenuRules::Buttons(q);
    std::string shown;
    if (b.trash) shown += 'T';
    if (b.use) shown += 'U';
    if (b.onMonster) shown += 'M';
    if (b.onPlayer) shown += 'P';
    if (b.sort) shown += 'S';
    if (b.choiceMenu) shown += 'C';
    // Both strings are sorted, so a row may list its letters in any order: TMPSC and CST become
    // CMPST and CST before they are compared.
    std::sort(shown.begin(), shown.end());
    std::string want = c.shown;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want) << static_cast<int>(c.state) << " " << static_cast<int>(c.platform)
                           << " " << static_cast<int>(c.context) << " "
                           << (c.item ? c.item->itemName : "none");
    EXPECT_EQ(b.useLabel, c.label);
  }
}

TEST(BagMenuRules, AShopHidesTheUseButtonOfAnEmptySlot) {
  itemtest::SmallDb s;
  BagMenuRules::Query q;
  q.context = BagContext::Shop;
  q.item = &s.Item("p0");
  q.quantity = 0;
  EXPECT_FALSE(BagMenuRules::Buttons(q).use);
  q.ownInventory = false;
  // The context returns to World because the shop row shows no trash button anyway, and the check
  // would then pass whoever owned the inventory. The quantity goes back to 1 for the same reason.
  q.context = BagContext::World;
  q.quantity = 1;
  EXPECT_FALSE(BagMenuRules::Buttons(q).trash);  // only the bag's own items are discarded
}

}  // namespace
