/*
 * Holds the farm's state as scene objects and turns it into text records and back. The children of
 * cropParent and farmBreakables are the store itself: Plots and Breakables walk them afresh on
 * each call, and saving, searching and the daily turn work from those walks. DigCo and LoadCrops
 * both build through CreatePlot, so a dug and a loaded plot have the same parts. A load destroys
 * the old objects first, creates one per usable entry and reports the rest through Skipped.
 * cropParent must be set before a plot is made, because CreatePlot uses it unchecked.
 */
#include "game/farm/FarmManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"
#include "game/core/Directions.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/farm/Breakable.h"
#include "game/farm/DropPool.h"
#include "game/farm/FarmPlot.h"
#include "game/items/HotBarMenu.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/items/ToolBase.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"

namespace game {

FarmManager* FarmManager::i = nullptr;

namespace {

// Slightly under a cell: around a centre at 0.5 the box runs from 0.05 to 0.95, so plots side by
// side never touch.
constexpr float kPlotSize = 0.9f;
constexpr const char* kGroundLayer = "ground";

engine::Vec2 CellCentre(engine::Vec2i cell) {
  return {cell.x + 0.5f, cell.y + 0.5f};
}

// Floor before the cast, because a cast alone rounds toward zero: x = -0.5 belongs to cell -1, not
// cell 0.
engine::Vec2i CellOf(engine::Vec2 pos) {
  return {static_cast<int>(std::floor(pos.x)), static_cast<int>(std::floor(pos.y))};
}

}  // namespace

void FarmManager::Awake() {
  i = this;
}

// Clears the pointer only if it is still this farm's, so a farm that has since taken over i stays
// reachable.
void FarmManager::OnDestroy() {
  if (i == this) i = nullptr;
}

// Polled every frame, but the picture is set only when the time of day differs from the one last
// shown.
void FarmManager::Update() {
  const GameController* gc = GameController::Instance;
  if (skyDropFarm && gc && static_cast<int>(gc->GetTimeOfDay()) != skyShownFor_) SetSkyDrop();
}

void FarmManager::SetSkyDrop() {
  engine::SpriteRenderer* sky = skyDropFarm.Get();
  const GameController* gc = GameController::Instance;
  if (!sky || !gc) return;
  const TimeOfDay now = gc->GetTimeOfDay();
  skyShownFor_ = static_cast<int>(now);
  // Day takes picture 0 and night picture 2; every other time falls to 1, so dusk and dawn share
  // one.
  const size_t shown = now == TimeOfDay::Day ? 0 : now == TimeOfDay::Night ? 2 : 1;
  if (sky->sprite() != skySprites[shown]) sky->SetSprite(skySprites[shown]);
}

const ItemBase* FarmManager::HeldItem() const {
  const ItemSystem* it = items.Get();
  return it ? it->HeldItem() : nullptr;
}

std::string FarmManager::HeldItemImage() const {
  const ItemBase* held = HeldItem();
  return held ? held->GetItemImage() : std::string();
}

Inventory* FarmManager::Bag() const {
  const ItemSystem* it = items.Get();
  return it ? it->bag.Get() : nullptr;
}

bool FarmManager::BagHasEmptySpot() const {
  const Inventory* bag = Bag();
  return bag && bag->HasEmptySpots();
}

// An empty hand needs no test of its own: dynamic_cast of a null pointer gives null, which counts
// as no tool.
bool FarmManager::HoldsTool(ToolType type) const {
  const auto* tool = dynamic_cast<const ToolBase*>(HeldItem());
  return tool && tool->toolType == type;
}

bool FarmManager::HasTool(ToolType type) const {
  const Inventory* bag = Bag();
  return bag && bag->GetToolSlot(type);
}

// With the setting at 1 a tool in the bag does not count unless it is in hand. Any other value, or
// no GameController, searches the bag. The result is null when the tool is not found.
const ItemBase* FarmManager::UsableTool(ToolType type) const {
  const GameController* gc = GameController::Instance;
  const bool fromHandOnly = gc && gc->hooks.saveLoad.getSetting(StoreKeys::kAutoSwap, 0) == 1;
  if (fromHandOnly) return HoldsTool(type) ? HeldItem() : nullptr;
  const Inventory* bag = Bag();
  const ItemSlot* slot = bag ? bag->GetToolSlot(type) : nullptr;
  return slot ? slot->item : nullptr;
}

// HarvestCo calls this after adding the crop to the bag, so the hot bar is set from the new
// contents. Which plant it was makes no difference.
void FarmManager::Harvested(const FarmPlant&) {
  if (ItemSystem* it = items.Get())
    if (it->hotBarMenu) it->hotBarMenu->SetAllHotBarItems();
}

// Makes a dry, empty plot without asking whether the cell is farm ground or free: DigCo tests that
// first, and LoadCrops takes the cell from its record.
FarmPlot& FarmManager::CreatePlot(engine::Vec2i cell) {
  engine::GameObject& o = cropParent->CreateChild("FarmPlot");
  o.layer = GameLayers::kInteractWalkLayer;
  o.localPosition = CellCentre(cell);
  auto& soil = o.AddComponent<engine::SpriteRenderer>(FarmPlot::kDrySoil);
  soil.SetSortingLayer("Farm");
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = {kPlotSize, kPlotSize};
  box.isTrigger = true;
  // The crop is a child with its own renderer, so FarmPlot::SetSprite can switch it off and leave
  // the soil visible.
  engine::GameObject& crop = o.CreateChild("Crop");
  auto& cropRen = crop.AddComponent<engine::SpriteRenderer>(FarmPlot::kDrySoil);
  auto& plot = o.AddComponent<FarmPlot>();
  plot.soil = engine::Ref<engine::SpriteRenderer>(soil);
  plot.plantSprite = engine::Ref<engine::SpriteRenderer>(cropRen);
  // Needs both renderer references set above. It also hides the crop child, whose dry soil sprite
  // is only a placeholder until something is sown.
  plot.SetSprite();
  return plot;
}

std::vector<FarmPlot*> FarmManager::Plots() const {
  std::vector<FarmPlot*> out;
  if (!cropParent) return out;
  for (const auto& child : cropParent->children()) {
    // A destroyed child can still be in the list, and counting it would put a removed plot back
    // into the record.
    if (child->IsDestroyed()) continue;
    if (auto* p = child->GetComponent<FarmPlot>()) out.push_back(p);
  }
  return out;
}

FarmPlot* FarmManager::PlotAt(engine::Vec2i cell) const {
  for (FarmPlot* p : Plots())
    if (CellOf(p->gameObject().Position()) == cell) return p;
  return nullptr;
}

// Under the turn lock the held point decides; otherwise it is one step ahead. A player at (4.5,
// 7.5) facing right reaches (5.5, 7.5), which is cell (5, 7). Without a player the result is a
// default cell, not an error, so callers can't tell the two apart.
engine::Vec2i FarmManager::FrontCell() const {
  const PlayerController* p = PlayerController::Instance;
  if (!p) return {};
  if (p->lockDir != FacingDirection::None) return CellOf(p->heldInteractPos);
  const engine::Vec2 front =
      p->gameObject().Position() + Helpers::GetPosFacingDirection(p->GetFacingDirection(), 1);
  return CellOf(front);
}

// Tries both farmable maps and moves on to the next when a map, its ground layer or its tilemap is
// missing. The cell's centre is what gets converted, since a corner lies on the border between
// cells.
bool FarmManager::IsFarmGround(engine::Vec2i cell) const {
  const MapManager* mm = maps.Get();
  if (!mm) return false;
  for (int id : {MapManager::kFarmMap, MapManager::kNorthFieldsMap}) {
    const MapArea* area = mm->MapAt(id);
    if (!area || !area->Contains(CellCentre(cell)) || !area->mapParent) continue;
    const engine::GameObject* layer = area->mapParent->FindChild(kGroundLayer);
    const auto* ground = layer ? layer->GetComponent<engine::Tilemap>() : nullptr;
    if (!ground) continue;
    const engine::Vec2i at = ground->WorldToCell(CellCentre(cell));
    if (ground->HasTile(at) && ground->GetSprite(at) == kFarmland) return true;
  }
  return false;
}

bool FarmManager::IsCellFree(engine::Vec2i cell) const {
  if (!GameLayers::i) return true;
  engine::PhysicsWorld& physics = engine().physics();
  const engine::Vec2 at = CellCentre(cell);
  return !physics.OverlapCircle(at, kInteractRadius, GameLayers::i->InteractableLayers()) &&
         !physics.OverlapCircle(at, kSolidRadius, GameLayers::i->ColliderLayers());
}

bool FarmManager::CanDig() const {
  if (!HoldsTool(ToolType::Shovel)) return false;
  const engine::Vec2i cell = FrontCell();
  return IsFarmGround(cell) && IsCellFree(cell);
}

engine::Co FarmManager::DigCo() {
  // Fixed before the swing, so the hole appears where the player aimed even if they turn
  // meanwhile. The farm is held by a Ref because it may be gone when the animation ends.
  const engine::Vec2i cell = FrontCell();
  engine::Ref<FarmManager> self(*this);
  if (PlayerController* p = PlayerController::Instance)
    if (CharacterAnimator* anim = p->animator())
      co_await anim->UseToolAnim(static_cast<int>(ToolType::Shovel));
  // Checked again: the cell may have changed while the shovel swung.
  if (FarmManager* fm = self.Get(); fm && fm->IsFarmGround(cell) && fm->IsCellFree(cell))
    fm->CreatePlot(cell);
}

// Null when the id names no template or there is no parent; LoadFarmBreakables relies on that to
// report the entry.
Breakable* FarmManager::CreateBreakable(int id, engine::Vec2i cell) {
  const BreakableTemplate* t = data.Breakable(id);
  if (!t || !farmBreakables) return nullptr;
  return &Breakable::Make(*farmBreakables, *t, CellCentre(cell));
}

std::vector<Breakable*> FarmManager::Breakables() const {
  std::vector<Breakable*> out;
  if (!farmBreakables) return out;
  for (const auto& child : farmBreakables->children()) {
    if (child->IsDestroyed()) continue;
    auto* b = child->GetComponent<Breakable>();
    // A broken object may still be in the scene, but it must not be saved, or it would return
    // whole on the next load.
    if (b && !b->didBreak) out.push_back(b);
  }
  return out;
}

std::string FarmManager::CropsRecord() const {
  std::vector<CropEntry> crops;
  for (const FarmPlot* p : Plots()) {
    const engine::Vec2i cell = CellOf(p->gameObject().Position());
    // A plot without a crop is written as plant -1, unwatered, stage 0, whatever its fields hold.
    // Bare wet soil at cell (12, 40) therefore loads dry.
    crops.push_back({p->farmPlant ? p->farmPlant->plantID : -1, p->farmPlant && p->isWatered,
                     p->farmPlant ? p->currDays : 0, cell.x, cell.y});
  }
  return FarmRecords::WriteCrops(crops);
}

std::string FarmManager::BreakablesRecord() const {
  std::vector<BreakableEntry> objects;
  for (const Breakable* b : Breakables()) {
    const engine::Vec2i cell = CellOf(b->gameObject().Position());
    objects.push_back({'B', b->id, cell.x, cell.y});
  }
  return FarmRecords::WriteBreakables(objects);
}

void FarmManager::Skipped(std::string_view record, std::string_view entry,
                          std::string_view why) const {
  engine().log().Warning(std::string(record) + ": entry \"" + std::string(entry) + "\" " +
                         std::string(why) + "; skipped");
}

// Replaces all plots with those in the record. An entry that can't be used costs only itself: it
// is logged and the loop goes on.
void FarmManager::LoadCrops(std::string_view record) {
  for (FarmPlot* p : Plots()) engine().Destroy(p->gameObject());
  auto skipped = [this](std::string_view e, std::string_view why) {
    Skipped(StoreKeys::kCrops, e, why);
  };
  for (const CropEntry& c : FarmRecords::ReadCrops(record, skipped)) {
    // A negative id is a valid entry for bare soil; only an id from 0 up that the catalogue
    // doesn't know is skipped.
    const FarmPlant* plant = c.plantID >= 0 ? data.Plant(c.plantID) : nullptr;
    if (c.plantID >= 0 && !plant) {
      skipped(FarmRecords::WriteCrops({c}), "names no crop");
      continue;
    }
    FarmPlot& plot = CreatePlot({c.x, c.y});
    plot.farmPlant = plant;
    plot.isWatered = plant && c.watered;
    // Keeps the stage within the crop's life, as the catalogue may have changed since the save:
    // with growingDays 4, a saved 9 becomes 4 (ripe) and -2 becomes 0.
    plot.currDays = plant ? std::clamp(c.stage, 0, plant->GetLifeTime()) : 0;
    plot.SetSprite();
  }
}

void FarmManager::LoadFarmBreakables(std::string_view record) {
  if (farmBreakables)
    for (const auto& child : farmBreakables->children()) engine().Destroy(*child);
  auto skipped = [this](std::string_view e, std::string_view why) {
    Skipped(StoreKeys::kBreakables, e, why);
  };
  // The condition does the work too: for a 'B' entry it creates the object, and only a null result
  // leads to the warning.
  for (const BreakableEntry& b : FarmRecords::ReadBreakables(record, skipped)) {
    // Forage does not grow on the farm: an "F" entry has no object to become.
    if (b.kind != 'B' || !CreateBreakable(b.id, {b.x, b.y}))
      skipped(FarmRecords::WriteBreakables({b}), "names no breakable");
  }
}

// Clears by loading empty records, since each load destroys what it replaces. Drops are kept by
// their own pool and need a separate clear.
void FarmManager::ClearFarm() {
  LoadCrops("");
  LoadFarmBreakables("");
  LoadFarmBuildables("");
  if (DropPool* d = drops.Get()) d->Clear();
}

void FarmManager::SetNewGameFarm() {
  // Must come before the new field is loaded, as it would otherwise wipe it.
  ClearFarm();
  LoadFarmBreakables(NewGameBreakables());
}

}  // namespace game
