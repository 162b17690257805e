/*
 * Loads the recipe list, keeps each recipe's unlock flag and cooks against a bag. A recipe's
 * number is its position in the list, and the saved record goes by it too. Load must come first;
 * SetStarterUnlocks then sets the flags, and a record may override them. Cook repeats the CanCook
 * test before it touches the bag.
 */
#include "game/trade/RecipeBook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSlot.h"

namespace game {

namespace {

const ItemBase& ReadItem(const engine::DataNode& n, const ItemDatabase& db) {
  const std::string name = n.AsString();
  const ItemBase* item = db.FindByName(name);
  if (!item) n.Fail("no item named \"" + name + "\"");
  return *item;
}

// Compares addresses, not names, so the item must be the very object held in the database's cooked
// list.
bool IsCookedFood(const ItemBase& item, const ItemDatabase& db) {
  for (const auto& cooked : db.Items(ItemDatabase::cooked))
    if (cooked.get() == &item) return true;
  return false;
}

Recipe ReadRecipe(const engine::DataNode& n, const ItemDatabase& db) {
  n.ExpectKeys({"id", "food", "ingredients", "unlockedAtStart"});
  Recipe r;
  r.food = &ReadItem(n["food"], db);
  if (!IsCookedFood(*r.food, db)) n["food"].Fail("is not in the cooked list of items.json");
  const engine::DataNode list = n["ingredients"];
  if (list.Size() == 0) n["ingredients"].Fail("a recipe needs at least one ingredient");
  for (size_t k = 0; k < list.Size(); ++k) {
    list[k].ExpectKeys({"item", "amount"});
    // CanCook looks at one slot for each ingredient, so the amount is kept between 1 and what
    // ItemSlot allows as its maximum count.
    r.itemsNeeded.push_back(
        {&ReadItem(list[k]["item"], db), list[k]["amount"].AsInt(1, ItemSlot::kMaxCount)});
  }
  r.unlockedAtStart = n.GetBool("unlockedAtStart", false);
  return r;
}

}  // namespace

void RecipeBook::Load(const std::string& file, const ItemDatabase& db) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"recipes"});
  const engine::DataNode list = root["recipes"];
  if (list.Size() == 0) root["recipes"].Fail("the recipe list is empty");
  recipes.clear();
  for (size_t i = 0; i < list.Size(); ++i) {
    // The third entry must have id 2, for example; a gap or a swap fails here instead of shifting
    // what the saved fields refer to.
    if (list[i]["id"].AsInt() != static_cast<int>(i))
      list[i]["id"].Fail("must equal its position " + std::to_string(i));
    recipes.push_back(ReadRecipe(list[i], db));
  }
}

std::string RecipeBook::GetRecipeUnlockData() const {
  std::string out;
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (i > 0) out += ',';
    out += recipes[i].isUnlocked ? '1' : '0';
  }
  return out;
}

// With three recipes, "1,0" sets the first two and leaves the third as it was, while "1,0,1,1"
// sets all three and stops at the fourth field.
void RecipeBook::LoadRecipesData(std::string_view data, engine::Log* log) {
  if (data.empty()) return;
  size_t i = 0;
  for (std::string_view field : engine::SplitView(data, ',')) {
    if (i >= recipes.size()) {
      if (log) log->Info("removed food");
      return;
    }
    recipes[i++].isUnlocked = field == "1";
  }
}

void RecipeBook::SetStarterUnlocks() {
  for (Recipe& r : recipes) r.isUnlocked = r.unlockedAtStart;
}

void RecipeBook::SetAll(bool unlocked) {
  for (Recipe& r : recipes) r.isUnlocked = unlocked;
}

bool RecipeBook::Unlock(int recipe) {
  if (recipe < 0 || recipe >= static_cast<int>(recipes.size())) return false;
  recipes[static_cast<size_t>(recipe)].isUnlocked = true;
  return true;
}

const Recipe* RecipeBook::At(int recipe) const {
  if (recipe < 0 || recipe >= static_cast<int>(recipes.size())) return nullptr;
  return &recipes[static_cast<size_t>(recipe)];
}

bool RecipeBook::CanCook(int recipe, const Inventory& bag) const {
  const Recipe* r = At(recipe);
  // Room is asked of the bag as it stands, before any ingredient leaves it, so space that cooking
  // itself would free does not count.
  if (!r || !r->isUnlocked || bag.RoomFor(*r->food) <= 0) return false;
  // A recipe with five ingredients is checked on three, one with two on both; Cook must use the
  // same limit.
  const size_t shown = std::min<size_t>(kShownIngredients, r->itemsNeeded.size());
  for (size_t k = 0; k < shown; ++k) {
    const RecipeItem& need = r->itemsNeeded[k];
    const ItemSlot* held = bag.GetItemSlot(*need.item);
    if (!held || held->quantity < need.amount) return false;
  }
  return true;
}

bool RecipeBook::Cook(int recipe, Inventory& bag) const {
  if (!CanCook(recipe, bag)) return false;
  const Recipe& r = *At(recipe);
  const size_t shown = std::min<size_t>(kShownIngredients, r.itemsNeeded.size());
  for (size_t k = 0; k < shown; ++k) {
    // The slot is looked up afresh for each ingredient, since an earlier removal may have changed
    // the bag.
    const ItemSlot* held = bag.GetItemSlot(*r.itemsNeeded[k].item);
    if (held) bag.RemoveItem(*held, r.itemsNeeded[k].amount);
  }
  bag.AddItem(*r.food, 1);
  return true;
}

}  // namespace game
