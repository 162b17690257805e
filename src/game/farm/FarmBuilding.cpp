/*
 * Places, lists, saves and loads the pieces standing on the farm. The children of farmBuildables
 * are the list itself, so no second record has to be kept in step. Both the player's placing and
 * loading go through CreateBuildable, which also refreshes the pictures around the new piece.
 * Records hold whole cells while objects stand at cell centres, and two small helpers convert
 * between them.
 */
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/farm/Buildable.h"
#include "game/farm/FarmManager.h"
#include "game/items/BuildItem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/world/GameLayers.h"

namespace game {

namespace {

constexpr size_t kMaxPiecesThere = 8;

engine::Vec2 PieceCentre(engine::Vec2i cell) {
  return {cell.x + 0.5f, cell.y + 0.5f};
}

// Undoes PieceCentre. Cell -2 has its centre at -1.5, and floor gives -2 again, where a plain cast
// would give -1.
engine::Vec2i PieceCell(engine::Vec2 pos) {
  return {static_cast<int>(std::floor(pos.x)), static_cast<int>(std::floor(pos.y))};
}

}  // namespace

std::vector<Buildable*> FarmManager::Buildables() const {
  std::vector<Buildable*> out;
  if (!farmBuildables) return out;
  for (const auto& child : farmBuildables->children()) {
    // A destroyed object can still be among the children, and a piece under the hammer is still
    // there too; neither is listed or saved.
    if (child->IsDestroyed()) continue;
    auto* b = child->GetComponent<Buildable>();
    if (b && !b->isDestroyed) out.push_back(b);
  }
  return out;
}

bool FarmManager::IsSpotEmpty(const BuildableTemplate& kind, engine::Vec2i cell) const {
  // Without the layer masks nothing can be queried, and the spot counts as empty.
  if (!GameLayers::i) return true;
  engine::PhysicsWorld& physics = engine().physics();
  const engine::Vec2 at = PieceCentre(cell);
  if (physics.OverlapCircle(at, kSolidRadius, GameLayers::i->solidObjectsLayer)) return false;
  std::array<engine::Collider*, kMaxPiecesThere> hits{};
  const size_t n =
      physics.OverlapCircleAll(at, kInteractRadius, GameLayers::i->InteractableLayers(), hits);
  // Every hit, not the first: a path found first must not let a second fence on.
  for (size_t i = 0; i < n; ++i) {
    const auto* piece = hits[i]->gameObject().GetComponent<Buildable>();
    // Only a live piece of the other sort may share the cell: a path under a fence passes, while a
    // second fence, a second path or something that is no piece blocks it.
    if (!piece || piece->isDestroyed || !piece->kind || piece->kind->ground == kind.ground)
      return false;
  }
  return true;
}

// Gives null when the item names no known template or there is no parent object. The new piece
// chooses its picture first, then each piece it joins chooses again, since one more of its sides
// is now taken.
Buildable* FarmManager::CreateBuildable(const BuildItem& item, engine::Vec2i cell) {
  const BuildableTemplate* kind = data.BuildableNamed(item.buildable);
  if (!kind || !farmBuildables) return nullptr;
  Buildable& piece = Buildable::Make(*farmBuildables, *kind, item, PieceCentre(cell));
  for (Buildable* n : piece.SetCurrentBuildableRule())
    if (piece.JoinsNeighbours()) n->SetCurrentBuildableRule();
  if (piece.JoinsNeighbours()) piece.CheckForGatesAround();
  return &piece;
}

bool FarmManager::PlaceBuildItem() {
  const auto* item = dynamic_cast<const BuildItem*>(HeldItem());
  const BuildableTemplate* kind = item ? data.BuildableNamed(item->buildable) : nullptr;
  Inventory* bag = Bag();
  if (!kind || !bag) return false;
  // One cell for the check and the placing: the one in front, or the held one under the lock.
  const engine::Vec2i cell = FrontCell();
  if (!IsSpotEmpty(*kind, cell)) return false;
  // The item leaves the bag only after the template, bag and spot checks have passed.
  bag->UseItem(*item, 1);
  CreateBuildable(*item, cell);
  if (GameController* gc = GameController::Instance)
    gc->hooks.audio.playSound(Buildable::kPlaceSound, false);
  return true;
}

// Runs once all loaded pieces stand, so each picture is chosen from the full set of neighbours
// whatever the order of the record.
void FarmManager::SetUpAllFarmAutoTiles() {
  for (Buildable* b : Buildables())
    for (Buildable* n : b->SetCurrentBuildableRule())
      if (b->JoinsNeighbours()) n->SetCurrentBuildableRule();
}

// The picture is not stored, because it follows from the neighbours and is worked out again on
// loading.
std::string FarmManager::BuildablesRecord() const {
  std::vector<BuildableEntry> pieces;
  for (const Buildable* b : Buildables()) {
    const engine::Vec2i cell = PieceCell(b->gameObject().Position());
    pieces.push_back({b->buildItem->itemCode, b->uniqueInt, cell.x, cell.y});
  }
  return FarmRecords::WriteBuildables(pieces);
}

void FarmManager::LoadFarmBuildables(std::string_view record) {
  // The record replaces what stands there, so the present pieces go first.
  if (farmBuildables)
    for (const auto& child : farmBuildables->children()) engine().Destroy(*child);
  auto skipped = [this](std::string_view e, std::string_view why) {
    Skipped(StoreKeys::kBuildables, e, why);
  };
  for (const BuildableEntry& p : FarmRecords::ReadBuildables(record, skipped)) {
    // An unknown code and an item that cannot be built both end as null here. That entry is
    // reported and passed over, and the rest still load.
    const auto* item =
        dynamic_cast<const BuildItem*>(itemDb ? itemDb->GetItemType(p.code) : nullptr);
    Buildable* piece = item ? CreateBuildable(*item, {p.x, p.y}) : nullptr;
    if (!piece) {
      skipped(FarmRecords::WriteBuildables({p}), "names no build item");
      continue;
    }
    piece->uniqueInt = p.uniqueInt;
  }
  SetUpAllFarmAutoTiles();
}

}  // namespace game
