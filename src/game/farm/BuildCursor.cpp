/*
 * Works out, every frame, which cell ahead of the player the cursor marks and whether it is free.
 * MoveGridSquare hides the square when there is no player, held item or farmland; otherwise it
 * places and colours it and, while the facing is locked, hands the cell's centre to the player as
 * the point to act on.
 */
#include "game/farm/BuildCursor.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Directions.h"
#include "game/farm/FarmManager.h"
#include "game/items/BuildItem.h"
#include "game/items/ToolBase.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// The interface's first colour, the one a blocked cell takes.
const engine::Color kBlocked{0.87f, 0.25f, 0.25f, 1.f};

}  // namespace

void BuildCursor::Show(bool on) {
  shown = on;
  if (engine::SpriteRenderer* ren = square.Get()) ren->gameObject().SetActive(on);
}

void BuildCursor::MoveGridSquare(bool isMoving) {
  FarmManager* fm = farm.Get();
  PlayerController* p = PlayerController::Instance;
  const ItemBase* held = fm ? fm->HeldItem() : nullptr;
  if (!fm || !p || !held || !MapManager::IsFarmland(p->currMapID)) {
    Show(false);
    return;
  }
  // From the player's own cell: one step on while stepping, then the (locked) facing.
  const engine::Vec2 facing = Helpers::GetPosFacingDirection(p->GetFacingDirection(), 1);
  engine::Vec2 at = p->gameObject().Position() + facing;
  if (isMoving) at = at + facing;
  // floor, not a plain cast, keeps negative positions right: -0.5 belongs to cell -1, while a cast
  // gives 0. A position of 4.5 gives cell 4 and centre 4.5.
  cell = {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))};
  const engine::Vec2 centre{cell.x + 0.5f, cell.y + 0.5f};
  gameObject().localPosition = centre;
  const auto* item = dynamic_cast<const BuildItem*>(held);
  const BuildableTemplate* kind = item ? fm->data.BuildableNamed(item->buildable) : nullptr;
  if (kind) {
    free = fm->IsSpotEmpty(*kind, cell);
  } else if (fm->HoldsTool(ToolType::Shovel)) {
    free = fm->IsCellFree(cell);
  } else {
    free = true;
    // Other held items have no cell to test, so the square shows only while the facing is locked.
    if (p->lockDir == FacingDirection::None) {
      Show(false);
      return;
    }
  }
  if (p->lockDir != FacingDirection::None) p->heldInteractPos = centre;
  if (engine::SpriteRenderer* ren = square.Get())
    ren->color = free ? engine::Color::White() : kBlocked;
  Show(true);
}

}  // namespace game
