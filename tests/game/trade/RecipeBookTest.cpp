/*
 * Checks a recipe book at its two jobs: saving which recipes are unlocked as a comma-separated
 * record, and cooking from a bag. Cooking asks for an unlocked recipe, enough of its ingredients
 * and a free slot, then swaps the ingredients for the food. The tests share a small book whose
 * recipes start unlocked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/trade/RecipeBook.h"

namespace {

using game::Recipe;
using game::RecipeBook;

// Three recipes over items of its own: the third needs four ingredients.
struct Book {
  // The recipes point at these members, so a Book has to stay where it was built; a copy's recipes
  // would still point at the first one's items.
  game::ItemBase food, a, b, c, d;
  RecipeBook book;
  Book() {
    for (int k = 0; k < 3; ++k) {
      Recipe r;
      r.food = &food;
      r.itemsNeeded = {{&a, 2}, {&b, 1}};
      r.isUnlocked = true;
      book.recipes.push_back(r);
    }
    book.recipes[2].itemsNeeded = {{&a, 1}, {&b, 1}, {&c, 1}, {&d, 5}};
  }
};

TEST(RecipeBook, TheRecordRoundTrips) {
  struct Case {
    const char* record;
    bool unlocked[3];
    const char* written;
  };
  for (const Case& c :
       {Case{"1,x,0", {true, false, false}, "1,0,0"}, Case{"0,1,1", {false, true, true}, "0,1,1"},
        Case{"1,1,1,1", {true, true, true}, "1,1,1"}}) {
    Book b;
    // Book starts unlocked, so it is locked first to show that the record does the unlocking. In
    // "1,x,0" the x does not unlock and is written back as 0; the fourth field of "1,1,1,1" has no
    // recipe and is dropped.
    b.book.SetAll(false);
    b.book.LoadRecipesData(c.record, nullptr);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(b.book.recipes[static_cast<size_t>(k)].isUnlocked, c.unlocked[k]) << c.record;
    EXPECT_EQ(b.book.GetRecipeUnlockData(), c.written);
  }
}

TEST(RecipeBook, SurplusFieldsAreLoggedAndAnEmptyRecordChangesNothing) {
  Book b;
  std::string line;
  engine::Log log;
  log.AddListener([&line](const engine::LogEntry& e) { line = e.message; });
  b.book.LoadRecipesData("0,0,0,1", &log);
  EXPECT_EQ(line, "removed food");
  b.book.LoadRecipesData("", &log);
  // Still locked from the record before: an empty record does not put the recipes back to
  // unlocked.
  EXPECT_EQ(b.book.GetRecipeUnlockData(), "0,0,0");
}

TEST(RecipeBook, CookingNeedsTheAmountsAndUsesThemUp) {
  Book b;
  game::Inventory bag;
  bag.isPlayerInv = true;
  bag.AddItem(b.a, 1);
  bag.AddItem(b.b, 1);
  EXPECT_FALSE(b.book.CanCook(0, bag));  // one short
  bag.AddItem(b.a, 1);
  EXPECT_TRUE(b.book.CanCook(0, bag));
  EXPECT_TRUE(b.book.Cook(0, bag));
  EXPECT_EQ(bag.GetItemSlot(b.a), nullptr);
  EXPECT_EQ(bag.GetItemSlot(b.b), nullptr);
  EXPECT_EQ(bag.GetItemSlot(b.food)->quantity, 1);
  b.book.recipes[1].isUnlocked = false;
  bag.AddItem(b.a, 2);
  bag.AddItem(b.b, 1);
  EXPECT_FALSE(b.book.CanCook(1, bag));  // locked
  EXPECT_FALSE(b.book.Cook(1, bag));
  // The refused Cook has taken nothing, though the bag held exactly the 2 and 1 the recipe asks
  // for.
  EXPECT_EQ(bag.GetItemSlot(b.a)->quantity, 2);
}

TEST(RecipeBook, OnlyTheFirstThreeIngredientsCount) {
  Book b;
  game::Inventory bag;
  bag.isPlayerInv = true;
  bag.AddItem(b.a, 1);
  bag.AddItem(b.b, 1);
  bag.AddItem(b.c, 1);
  // The bag has none of d, the fourth ingredient, of which the recipe lists five, and cooking
  // still goes through.
  EXPECT_TRUE(b.book.CanCook(2, bag));
  EXPECT_TRUE(b.book.Cook(2, bag));
  // An index past the three recipes is answered with false.
  EXPECT_FALSE(b.book.CanCook(7, bag));
}

TEST(RecipeBook, AFullBagHidesCooking) {
  Book b;
  game::Inventory bag;
  bag.isPlayerInv = true;
  // Both slots are taken by a and b. The amounts cover the 2 and 1 needed, so the refusal comes
  // from the missing free slot.
  bag.maxSlots = 2;
  bag.AddItem(b.a, 3);
  bag.AddItem(b.b, 2);
  EXPECT_FALSE(b.book.CanCook(0, bag));
}

}  // namespace
