#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Log;
}

namespace game {

class Inventory;
class ItemBase;
class ItemDatabase;

struct RecipeItem {
  const ItemBase* item = nullptr;
  int amount = 1;
};

struct Recipe {
  const ItemBase* food = nullptr;
  std::vector<RecipeItem> itemsNeeded;  // only the first three are shown, checked and used
  bool unlockedAtStart = false;
  bool isUnlocked = false;
};

// Every recipe in the order of the saved "Recipes" record, read from recipes.json. Cooking
// takes the first three ingredients with their amounts and gives one of the food.
class RecipeBook : public engine::Component {
 public:
  static constexpr int kShownIngredients = 3;

  std::vector<Recipe> recipes;

  // Throws ContentError naming the file and the entry (an empty list, an unknown item, a
  // food that is not cooked food, an amount out of range).
  void Load(const std::string& file, const ItemDatabase& db);

  // "1,0,0": one field a recipe.
  std::string GetRecipeUnlockData() const;
  // "1" unlocks, anything else locks; surplus fields are logged and ignored; an empty record
  // changes nothing.
  void LoadRecipesData(std::string_view data, engine::Log* log);
  void SetStarterUnlocks();
  void SetAll(bool unlocked);
  // False for a recipe number out of range.
  bool Unlock(int recipe);

  // Unlocked, the bag holds the first three ingredients, and it can take the food.
  bool CanCook(int recipe, const Inventory& bag) const;
  // Takes the ingredients and gives the food; false (nothing changed) when it cannot.
  bool Cook(int recipe, Inventory& bag) const;

  const Recipe* At(int recipe) const;
};

}  // namespace game
