/*
 * Puts cooking together: the two kinds of cooking spot, the recipe book, the menu with its canvas,
 * and their ties to saving, the trade hook and the dump. InstallCooking loads the recipes before
 * anything else uses them, because the starter unlocks, the saved record and the recipe numbers
 * all go by position in that list. The callbacks it hands out outlive the call, so those for the
 * book and the menu hold Refs and cope with either being gone. ApplyRecipesOption reaches the same
 * book through CookingMenu::i.
 */
#include "game/trade/CookingSetup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiBuild.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/core/UiLayers.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"
#include "game/trade/CookingMenu.h"
#include "game/trade/CookingSpot.h"
#include "game/trade/FirePit.h"
#include "game/trade/RecipeBook.h"
#include "game/world/GameLayers.h"

namespace game {

namespace {

constexpr float kSpotBody = 0.9f;

// Both kinds of spot share the layer, sorting layer and collider size set here; they differ in
// name, sprite and the component added afterwards.
void MakeSpot(engine::GameObject& o, const char* name, const std::string& sprite) {
  o.name = name;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(sprite).SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kSpotBody, kSpotBody};
}

void RegisterRecipesSave(SaveLoad& saves, RecipeBook& book) {
  engine::Ref<RecipeBook> b(book);
  saves.Register({.name = "recipes",
                  .save =
                      [b](SaveRecords& r) {
                        if (b) r.SetString(StoreKeys::kRecipes, b->GetRecipeUnlockData());
                      },
                  // The starter unlocks first, then the record over them.
                  .load =
                      [b](const SaveRecords& r) {
                        if (!b) return;
                        // A record sets only as many recipes as it has fields, so the defaults
                        // must be in place first: with four recipes and the record "0,1", recipes
                        // 2 and 3 keep their starter state.
                        b->SetStarterUnlocks();
                        b->LoadRecipesData(r.GetString(StoreKeys::kRecipes), &b->engine().log());
                      },
                  .newGame =
                      [b] {
                        if (b) b->SetStarterUnlocks();
                      }});
}

// A null book gives an empty recipe array, and a menu that is null or not in use gives a null
// "cooking" entry.
void WriteCookingDump(const RecipeBook* book, const CookingMenu* menu, engine::JsonWriter& out) {
  out.Key("recipes").BeginArray();
  // The conditional yields a vector by value, here a copy of the book's list, and the loop keeps
  // that copy alive until it ends.
  for (const Recipe& r : book ? book->recipes : std::vector<Recipe>{}) {
    out.BeginObject();
    out.Field("food", r.food->itemName);
    out.Field("unlocked", r.isUnlocked);
    out.EndObject();
  }
  out.EndArray();
  out.Key("cooking");
  if (!menu || !menu->isCooking) {
    out.Null();
    return;
  }
  out.BeginObject();
  // During the cooking step isCooking is still true, so the entry is an object with "open" false
  // rather than null.
  out.Field("open", !menu->IsStepRunning());
  out.Field("recipe", menu->currRecipeNum);
  out.Field("canCook", menu->CanCookCurrent());
  out.EndObject();
}

// The camp fires standing on the loaded maps (one put out is gone) and who naps at them.
void WriteCampFiresDump(const engine::Engine& engine, engine::JsonWriter& out) {
  std::vector<FirePit*> fires;
  for (const auto& scene : engine.scenes())
    for (const auto& root : scene->roots()) root->GetComponentsInChildren(fires);
  out.Key("campFires").BeginArray();
  for (const FirePit* f : fires) {
    // A fire already marked as destroyed can still turn up in the scene tree, so it is left out
    // here.
    if (f->gameObject().IsDestroyed()) continue;
    const engine::Vec2 at = f->gameObject().Position();
    out.BeginObject();
    out.Field("x", at.x);
    out.Field("y", at.y);
    out.Field("napping", f->isSleeping);
    out.EndObject();
  }
  out.EndArray();
}

}  // namespace

void RegisterCookingObjectTypes(engine::Templates& templates) {
  templates.Register("KitchenTop", {"sprite"},
                     [](engine::GameObject& o, const engine::DataNode& c) {
                       MakeSpot(o, "KitchenTop", c.GetString("sprite", "kitchen_stove"));
                       o.AddComponent<CookingObj>();
                     });
  templates.Register("FirePit", {}, [](engine::GameObject& o, const engine::DataNode&) {
    MakeSpot(o, "FirePit", "camp_fire");
    o.AddComponent<FirePit>();
  });
}

// Gives the same type names and keys as RegisterCookingObjectTypes but no build functions; a key
// added to one must be added to the other.
void DeclareCookingObjectTypes(engine::Templates& templates) {
  templates.Declare("KitchenTop", {"sprite"});
  templates.Declare("FirePit", {});
}

// Without an item database or a controller there is no cooking, and that counts as success. False
// is returned only when the recipes fail to load with a ContentError, whose text goes into
// context.error.
bool InstallCooking(PartContext& context) {
  if (!context.itemDb || !context.controller) return true;
  engine::GameObject& canvas = engine::uibuild::CanvasRoot(context.engine, "CookingCanvas",
                                                           UiLayers::Order(UiLayer::Cooking));
  engine::GameObject& root = context.engine.CreateObject("Cooking");
  RecipeBook& book = root.AddComponent<RecipeBook>();
  try {
    book.Load(context.contentDir + "/data/recipes.json", *context.itemDb);
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  book.SetStarterUnlocks();
  CookingMenu& menu = root.AddComponent<CookingMenu>();
  menu.book = engine::Ref<RecipeBook>(book);
  if (context.items) menu.bag = context.items->bag;
  BuildCookingPanel(canvas, menu);
  if (context.saves) RegisterRecipesSave(*context.saves, book);
  engine::Ref<RecipeBook> b(book);
  // Finds the recipe by its food's name and unlocks the first match. The counter i runs beside the
  // loop because Unlock takes a position. A recipe that is already unlocked still gives true; an
  // unknown food or a lost book gives false.
  context.controller->hooks.trade.unlockRecipe = [b](std::string food) {
    if (!b) return false;
    for (int i = 0; const Recipe& r : b->recipes) {
      if (r.food && r.food->itemName == food) return b->Unlock(i);
      ++i;
    }
    return false;
  };
  engine::Ref<CookingMenu> m(menu);
  context.AddDump([b, m](engine::JsonWriter& out) { WriteCookingDump(b.Get(), m.Get(), out); });
  engine::Engine& engine = context.engine;
  // The capture binds to the Engine itself, not to the local name, so it stays valid after this
  // function returns, for as long as the engine lives.
  context.AddDump([&engine](engine::JsonWriter& out) { WriteCampFiresDump(engine, out); });
  return true;
}

bool ApplyRecipesOption(std::string_view text, std::string& error) {
  RecipeBook* book = CookingMenu::i ? CookingMenu::i->book.Get() : nullptr;
  if (!book) return true;
  if (text == "all" || text == "none") {
    book->SetAll(text == "all");
    return true;
  }
  // A record may hold only the characters 0, 1 and comma: "1,0,1" passes, while an empty text or
  // "1, 0" with its space is refused.
  const bool record = !text.empty() && text.find_first_not_of("01,") == std::string_view::npos;
  if (!record) {
    error = "--recipes needs all, none or a record of 1 and 0 fields, not \"" + std::string(text) +
            "\"";
    return false;
  }
  // Everything is locked first because a short record leaves the remaining recipes untouched: "1"
  // then means recipe 0 alone, whatever was unlocked before.
  book->SetAll(false);
  book->LoadRecipesData(text, &book->engine().log());
  return true;
}

}  // namespace game
