#pragma once

#include <string>
#include <string_view>

namespace engine {
class Templates;
}

namespace game {

struct PartContext;

// "KitchenTop" and "FirePit", the cooking spots the maps place.
void RegisterCookingObjectTypes(engine::Templates& templates);
void DeclareCookingObjectTypes(engine::Templates& templates);
// After the items: the recipes (content/data/recipes.json), the cooking menu, the "recipes"
// save section with its starter unlocks, trade.unlockRecipe and the dump's recipes and
// cooking.
bool InstallCooking(PartContext& context);
// The tester's --recipes: "all", "none" or a "Recipes" record ("1,0,1"); false with a message
// for any other text.
bool ApplyRecipesOption(std::string_view text, std::string& error);

}  // namespace game
