#include "game/skills/FishingAgent.h"

#include "game/items/InventoryUI.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlot.h"
#include "game/skills/FishingGame.h"

namespace game {

void FishingAgent::Update() {
  FishingGame* g = game.Get();
  if (!g) return;
  if (g->phase == FishingPhase::ChoosingBait) {
    ChooseBait();
    return;
  }
  if (g->canPull) Reel();
}

// The first bait of the list, chosen as a click on its button and on Select would.
void FishingAgent::ChooseBait() {
  InventoryUI* menu = game->baitMenu.Get();
  if (!menu || !menu->IsOpen()) return;
  for (const InvItemButton& b : menu->invItemButtons) {
    if (!b.itemSlot || b.itemSlot->item->itemType != ItemType::Bait) continue;
    menu->ItemClicked(b.buttonID);
    menu->UseItemButton();
    return;
  }
  menu->CloseInventory();
}

void FishingAgent::Reel() {
  FishingGame& g = *game;
  const FishingReel& r = g.reel;
  if (early || r.pulledEarly) {
    if (!r.isPulling) g.PullLineButtonDown();
    return;
  }
  if (!r.fishOnLine) return;
  // Reeling during a burst strains the line: hold on only while the fish rests.
  const bool rest = !r.fishIsPulling;
  if (rest && !r.isPulling) g.PullLineButtonDown();
  if (!rest && r.isPulling) g.PullLineButtonUp();
  const float across = r.isVertical ? r.bobble.x : r.bobble.y;
  // LD moves the float to -x on an up or down cast and to +y on a sideways one.
  const bool towardsMinus = across > kSteerAt;
  const bool towardsPlus = across < -kSteerAt;
  const bool ld = rest && (r.isVertical ? towardsMinus : towardsPlus);
  const bool ru = rest && (r.isVertical ? towardsPlus : towardsMinus);
  g.LDButtonPressed(ld);
  g.RUButtonPressed(ru);
}

}  // namespace game
