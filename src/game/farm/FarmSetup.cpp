/*
 * Connects the farm to the rest of the game. InstallFarm builds the farm's child objects, stores
 * refs to them in the farm manager, then hands callbacks to the player, the menus, the maps, the
 * save system and the controller's hooks. The hooks that act on the farm hold a Ref and test it at
 * each call, so they do nothing or give a plain answer when it is empty. WriteFarmDump reads the
 * same refs to describe the farm's state as JSON. Order matters while installing, because some
 * helpers copy refs that earlier steps filled in.
 */
#include "game/farm/FarmSetup.h"

#include <memory>
#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"

#include "game/battle/MapMonster.h"
#include "game/farm/Breakable.h"
#include "game/farm/BuildCursor.h"
#include "game/farm/BuildMenu.h"
#include "game/farm/Buildable.h"
#include "game/farm/DropPool.h"
#include "game/farm/FarmManager.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/LeafPool.h"
#include "game/farm/ToolManager.h"
#include "game/items/BuildItem.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"
#include "game/party/CloudMenu.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/ui/GameWindow.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletBase.h"

namespace game {

namespace {

// The three callbacks share one Ref to the farm, and each returns at once when it is empty,
// leaving the records or the farm as they were.
void InstallFarmSaves(SaveLoad& saves, FarmManager& farm) {
  engine::Ref<FarmManager> f(farm);
  saves.Register({.name = "farm",
                  .save =
                      [f](SaveRecords& r) {
                        if (!f) return;
                        // This key is written with the same empty text on each save, and the load
                        // below does not read it.
                        r.SetString(StoreKeys::kMonDrops, "");
                        r.SetString(StoreKeys::kCrops, f->CropsRecord());
                        r.SetString(StoreKeys::kBreakables, f->BreakablesRecord());
                        r.SetString(StoreKeys::kBuildables, f->BuildablesRecord());
                      },
                  .load =
                      [f](const SaveRecords& r) {
                        if (!f) return;
                        // Clearing has to come before the three loads; afterwards it would act on
                        // what they had just put down.
                        f->ClearFarm();
                        f->LoadCrops(r.GetString(StoreKeys::kCrops));
                        f->LoadFarmBreakables(r.GetString(StoreKeys::kBreakables));
                        f->LoadFarmBuildables(r.GetString(StoreKeys::kBuildables));
                        // Troughs are not saved: every one starts the loaded game empty.
                        f->SetUpAllFarmMonsters();
                      },
                  .newGame =
                      [f] {
                        if (!f) return;
                        // InstallFarm makes the same call once at startup. The monsters are set up
                        // after the farm is laid out, as in the load above.
                        f->SetNewGameFarm();
                        f->SetUpAllFarmMonsters();
                      }});
}

// Fills in the player's farm hooks. The two yes-or-no hooks answer false without a farm, so the
// player's code needs no farm check of its own.
void PlugPlayer(PlayerController& player, FarmManager& farm, ToolManager& tools) {
  engine::Ref<FarmManager> f(farm);
  player.canInteractFarm = [f] { return f && f->CanDig(); };
  player.placeBuildItem = [f] { return f && f->PlaceBuildItem(); };
  player.digFarmPlot = [f]() -> engine::Co {
    // The lambda is a plain function that passes on DigCo's coroutine, not a coroutine itself, so
    // its capture need not outlive the call. Without a farm it hands back an empty Co.
    if (!f) return {};
    return f->DigCo();
  };
  engine::Ref<ToolManager> t(tools);
  // The animator and the movement are each optional: when one is missing, only its own hooks stay
  // unset.
  if (CharacterAnimator* anim = player.animator()) {
    anim->showToolImage = [t](bool shown) {
      if (t) t->ShowToolImage(shown);
    };
    anim->setToolAnimPos = [t](int tool, int frame, bool flipped) {
      if (t) t->SetToolAnimPos(tool, frame, flipped);
    };
  }
  // These refs are copied now, so farm.drops and farm.cursor must be filled in before this
  // function runs; a later change to either would not reach the hooks.
  engine::Ref<DropPool> d = farm.drops;
  engine::Ref<BuildCursor> c = farm.cursor;
  if (PlayerMovement* m = player.movement()) {
    m->moveGridSquare = [c](bool isMoving) {
      if (c) c->MoveGridSquare(isMoving);
    };
    // Every trigger the player walks into: a drop to take, a plot whose crop sways.
    m->collectDrop = [d](engine::Collider& touched) {
      // Both steps see each collider: one without a FarmPlot gives null and skips the sway, and
      // the drop pool is still asked about it.
      if (auto* plot = touched.gameObject().GetComponent<FarmPlot>()) plot->ShakePlant();
      if (d) d->CollectItem(touched);
    };
  }
}

BuildCursor& MakeBuildCursor(engine::GameObject& root, FarmManager& farm) {
  engine::GameObject& o = root.CreateChild("BuildCursor");
  auto& cursor = o.AddComponent<BuildCursor>();
  engine::GameObject& square = o.CreateChild("Square");
  auto& ren = square.AddComponent<engine::SpriteRenderer>(BuildCursor::kSprite);
  ren.SetSortingLayer("Effects");
  // Only the child with the picture is switched off; the parent that carries the BuildCursor
  // component is left as it is.
  square.SetActive(false);
  cursor.square = engine::Ref<engine::SpriteRenderer>(ren);
  cursor.farm = engine::Ref<FarmManager>(farm);
  return cursor;
}

// The storage cloud's monsters with isInFarm graze here; its graze button asks the farm.
void LinkStorage(PartContext& context, FarmManager& farm) {
  // Without a party, farm.storage stays unset and the cloud menu keeps whatever it had.
  if (!context.party) return;
  engine::Ref<ZephletParty> party(context.party->party);
  // The farm gets a pointer to the party's own list, not a copy, so changes show on both sides. It
  // is null when the party is gone, and callers must allow for that.
  farm.storage = [party]() -> std::vector<Zephlet>* {
    return party ? &party->StorageZephlets : nullptr;
  };
  engine::Ref<FarmManager> f(farm);
  if (CloudMenu* cloud = context.party->cloud)
    cloud->sendToFarm = [f](Zephlet& mon) {
      // The fallback text is made a std::string so that both branches of the choice can share a
      // type.
      return f ? f->SendMonsterToFarm(mon) : std::string(CloudMenu::kNoFarm);
    };
}

// The watch's Build button opens it, on the farm maps.
void MakeBuildMenu(PartContext& context, FarmManager& farm) {
  // With no item database there are no build items to list, so farm.buildMenu stays empty and the
  // dump shows a closed menu with -1 selected.
  if (!context.itemDb) return;
  // The menu and the farm each keep a ref to the other, so both links must be set here.
  BuildMenu& menu = BuildBuildMenu(context.engine, *context.itemDb);
  menu.farm = engine::Ref<FarmManager>(farm);
  menu.controller = context.controller;
  farm.buildMenu = engine::Ref<BuildMenu>(menu);
  engine::Ref<BuildMenu> m(menu);
  if (context.gameWindow)
    context.gameWindow->openBuildMenu = [m] {
      if (m) m->OpenBuildMenu();
    };
}

ToolManager& MakeToolManager(engine::GameObject& root, PlayerController& player,
                             FarmManager& farm) {
  auto& tools = root.AddComponent<ToolManager>();
  // The picture is a child of the player so that it moves along, while the ToolManager itself sits
  // on the farm's root. It starts hidden and with no sprite; the showToolImage hook from
  // PlugPlayer is the way in for showing it.
  engine::GameObject& img = player.gameObject().CreateChild("ToolImage");
  auto& ren = img.AddComponent<engine::SpriteRenderer>("");
  ren.SetSortingLayer("Player");
  img.SetActive(false);
  tools.toolImg = engine::Ref<engine::SpriteRenderer>(ren);
  tools.farm = engine::Ref<FarmManager>(farm);
  return tools;
}

// Behind the farm's ground, over the whole map with a margin: seen past its edges.
void MakeSkyDrop(engine::GameObject& root, FarmManager& farm) {
  // With a centred picture this covers x from -4 to 68 and y from 28 to 100. A change to the
  // picture's size needs a new scale to keep the 72 cells: 4 x 18 across and 2 x 36 up.
  constexpr engine::Vec2 kFarmCentre{32.f, 64.f};
  constexpr engine::Vec2 kCover{18.f, 36.f};  // the 4 x 2 cell picture over 72 x 72 cells
  engine::GameObject& o = root.CreateChild("SkyDrop");
  o.localPosition = kFarmCentre;
  o.localScale = kCover;
  // The first sky sprite stands until something changes it through farm.skyDropFarm, stored below.
  auto& ren = o.AddComponent<engine::SpriteRenderer>(farm.skySprites[0]);
  ren.SetSortingLayer("Background");
  farm.skyDropFarm = engine::Ref<engine::SpriteRenderer>(ren);
}

// The enum's value is the index, so the names must stay in the order of BreakableType. A new type
// needs its name at the matching place, or the read goes past the end.
const char* BreakableTypeName(BreakableType t) {
  constexpr const char* kNames[] = {"Rock", "Tree", "Grass", "Stump", "Bush"};
  return kNames[static_cast<int>(t)];
}

// These are the same three strings the save section stores, so a dump shows what a save made at
// that moment would hold for them.
void WriteRecords(const FarmManager& farm, engine::JsonWriter& out) {
  out.Key("records").BeginObject();
  out.Field("Crops", farm.CropsRecord());
  out.Field("Breakables", farm.BreakablesRecord());
  out.Field("Buildables", farm.BuildablesRecord());
  out.EndObject();
}

}  // namespace

// The caller must already have a JSON object open. Parts that are absent are written with plain
// values such as false, 0 or an empty list, so the set of keys stays the same. Each Begin needs
// its End in the same order, or later keys land in the wrong object.
void WriteFarmDump(const FarmManager& farm, engine::JsonWriter& out) {
  out.Key("farm").BeginObject();
  out.Key("plots").BeginArray();
  for (const FarmPlot* p : farm.Plots()) {
    // This is the object's own position, whereas the crops record holds whole cells: a plot at x
    // 10.5 shows 10.5 here and 10 there.
    const engine::Vec2 at = p->gameObject().Position();
    out.BeginObject();
    out.Field("x", at.x);
    out.Field("y", at.y);
    // A plot with nothing sown has a null farmPlant and gets an empty name.
    out.Field("crop", p->farmPlant ? p->farmPlant->plantName : std::string());
    out.Field("stage", p->currDays);
    out.Field("watered", p->isWatered);
    out.EndObject();
  }
  out.EndArray();
  out.Key("breakables").BeginArray();
  for (const Breakable* b : farm.Breakables()) {
    const engine::Vec2 at = b->gameObject().Position();
    out.BeginObject();
    out.Field("type", BreakableTypeName(b->breakableType));
    out.Field("id", b->id);
    out.Field("x", at.x);
    out.Field("y", at.y);
    out.Field("hitsLeft", b->hitsToBreak);
    out.EndObject();
  }
  out.EndArray();
  out.Key("buildables").BeginArray();
  for (const Buildable* b : farm.Buildables()) {
    const engine::Vec2 at = b->gameObject().Position();
    out.BeginObject();
    out.Field("code", b->buildItem ? b->buildItem->itemCode : std::string());
    out.Field("x", at.x);
    out.Field("y", at.y);
    out.Field("rule", b->currRuleIndex);
    out.Field("open", b->hasInteracted);
    out.EndObject();
  }
  out.EndArray();
  out.Key("troughs").BeginArray();
  for (const Buildable* t : farm.Troughs()) {
    out.BeginObject();
    out.Field("x", t->gameObject().Position().x);
    out.Field("y", t->gameObject().Position().y);
    out.Field("hasFood", t->hasFood);
    out.EndObject();
  }
  out.EndArray();
  out.Key("monsters").BeginArray();
  for (const MapMonster* m : farm.FarmMonsters()) {
    // The monster behind a map object may be gone, so its species and friendship fall back to
    // empty and 0 while the position is still written.
    const Zephlet* mon = m->currMon.Get();
    out.BeginObject();
    out.Field("species", mon ? mon->Base().monName : std::string());
    out.Field("x", m->gameObject().Position().x);
    out.Field("y", m->gameObject().Position().y);
    out.Field("friendship", mon ? static_cast<int>(mon->Friendship()) : 0);
    out.EndObject();
  }
  out.EndArray();
  WriteRecords(farm, out);
  const engine::SpriteRenderer* sky = farm.skyDropFarm.Get();
  out.Field("sky", sky ? sky->sprite() : std::string());
  out.Field("leaves", farm.leaves ? farm.leaves->Falling() : 0);
  out.EndObject();
  const BuildMenu* menu = farm.buildMenu.Get();
  out.Key("buildMenu").BeginObject();
  out.Field("open", menu && menu->IsOpen());
  out.Field("selected", menu ? menu->currBuildIndex : -1);
  // The tests run left to right, so the button is only asked once both the menu and the button are
  // known to exist.
  out.Field("canBuild", menu && menu->buildButton && menu->buildButton->activeSelf());
  out.EndObject();
  const BuildCursor* cursor = farm.cursor.Get();
  out.Key("buildCursor").BeginObject();
  out.Field("shown", cursor && cursor->shown);
  out.Field("x", cursor ? cursor->cell.x : 0);
  out.Field("y", cursor ? cursor->cell.y : 0);
  out.Field("free", cursor && cursor->free);
  out.EndObject();
  // The drops form a key beside "farm", not inside it, and the list is closed even when there is
  // no pool.
  out.Key("drops").BeginArray();
  if (const DropPool* pool = farm.drops.Get()) {
    for (const DropItem* d : pool->Shown()) {
      const engine::Vec2 at = d->gameObject().Position();
      out.BeginObject();
      out.Field("code", d->itemToGet ? d->itemToGet->itemCode : std::string());
      out.Field("qty", d->amtToGet);
      out.Field("x", at.x);
      out.Field("y", at.y);
      out.EndObject();
    }
  }
  out.EndArray();
}

// An empty argument leaves that part of the farm alone instead of loading an empty record over it.
void ApplyTesterFarm(FarmManager& farm, std::string_view crops, std::string_view breakables) {
  if (!crops.empty()) farm.LoadCrops(crops);
  if (!breakables.empty()) farm.LoadFarmBreakables(breakables);
}

bool InstallFarm(PartContext& context) {
  // A world lacking a player, items or a farm simply goes without these links. That counts as
  // success, so the caller carries on.
  if (!context.player || !context.items || !context.farm) return true;
  FarmManager& farm = *context.farm;
  engine::GameObject& root = farm.gameObject();
  // The parents for crops, breakables, pieces and monsters are made first, well ahead of
  // SetNewGameFarm at the end.
  farm.cropParent = engine::Ref<engine::GameObject>(root.CreateChild("Crops"));
  farm.farmBreakables = engine::Ref<engine::GameObject>(root.CreateChild("Breakables"));
  farm.farmBuildables = engine::Ref<engine::GameObject>(root.CreateChild("Buildables"));
  farm.monParent = engine::Ref<engine::GameObject>(root.CreateChild("FarmMonsters"));
  LinkStorage(context, farm);
  auto& drops = root.CreateChild("Drops").AddComponent<DropPool>();
  drops.bag = context.items->bag;
  farm.drops = engine::Ref<DropPool>(drops);
  auto& leaves = root.CreateChild("TreeLeaves").AddComponent<LeafPool>();
  leaves.Fill();
  farm.leaves = engine::Ref<LeafPool>(leaves);
  farm.items = engine::Ref<ItemSystem>(*context.items);
  if (context.maps) farm.maps = engine::Ref<MapManager>(*context.maps);
  farm.cursor = engine::Ref<BuildCursor>(MakeBuildCursor(root, farm));
  ToolManager& tools = MakeToolManager(root, *context.player, farm);
  // This must follow the drops and the cursor above, since PlugPlayer copies both refs.
  PlugPlayer(*context.player, farm, tools);
  engine::Ref<FarmManager> f(farm);
  context.controller->hooks.farm.dailyResetAllFarmObjects = [f] {
    if (f) f->DailyResetAllFarmObjects();
  };
  MakeSkyDrop(root, farm);
  context.controller->hooks.farm.setSkyDrop = [f] {
    if (f) f->SetSkyDrop();
  };
  // Unlike the map's hook below, this one does its work each time it is called.
  context.controller->hooks.farm.setUpAllFarmAutoTiles = [f] {
    if (f) f->SetUpAllFarmAutoTiles();
  };
  if (context.maps) {
    // Once a run, when the farm is first entered: the pieces join as the map shows them.
    auto done = std::make_shared<bool>(false);
    // The flag lives behind a shared pointer so that copies of the callback share it; a bool
    // captured by value would be counted separately in each copy.
    context.maps->setFarmBuildableRules = [f, done] {
      if (!f || *done) return;
      *done = true;
      // The flag is already set here, so a nested call through the same hook returns at once.
      f->SetUpAllFarmAutoTiles();
    };
  }
  if (context.saves) InstallFarmSaves(*context.saves, farm);
  MakeBuildMenu(context, farm);
  // Lays out a starting farm before any save callback has run. A later load clears it first.
  farm.SetNewGameFarm();
  context.AddDump([&farm](engine::JsonWriter& w) { WriteFarmDump(farm, w); });
  return true;
}

}  // namespace game
