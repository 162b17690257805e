/*
 * Gives the player an item from a piece of furniture and plays its opening frames. Interact checks
 * hasForaged, adds the item and shows a message, then hands over to OpenDoor for the animation.
 * The same flag is what the save reads through IsUsedForSave and what LoadUsed puts back, so the
 * item is given once across saves too.
 */
#include "game/farm/ForageHelper.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/farm/FarmManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// Four frames at this pace take 0.2 seconds.
constexpr float kFrameSeconds = 0.05f;

}  // namespace

// With no required side this is true even without a player; otherwise a player must exist and face
// exactly that way.
bool ForageHelper::CanInteract() {
  const PlayerController* p = PlayerController::Instance;
  return playerDirToOpen == FacingDirection::None ||
         (p && p->GetFacingDirection() == playerDirToOpen);
}

std::string ForageHelper::InteractImg() {
  return PlayerController::kUseIcon;
}

// Jumps straight to the last or first frame without playing the ones between. The flag is set even
// when there is nothing to draw.
void ForageHelper::LoadUsed(bool used) {
  hasForaged = used;
  if (engine::SpriteRenderer* ren = sprite.Get(); ren && !sprites.empty())
    ren->SetSprite(used ? sprites.back() : sprites.front());
}

engine::Co ForageHelper::Interact() {
  GameController* gc = GameController::Instance;
  FarmManager* fm = FarmManager::i;
  Inventory* bag = fm ? fm->Bag() : nullptr;
  // The object may be destroyed while the message is open, so it is reached through this ref after
  // the waits.
  engine::Ref<ForageHelper> self(*this);
  if (!hasForaged && gc && bag && itemToGive) {
    if (bag->HasEmptySpots()) {
      const std::string text = "You found " + std::to_string(amtToGive) + " " +
                               itemToGive->itemName + (amtToGive >= 2 ? "s" : "");
      // The item and the flag are both settled before the message is awaited, so a second use
      // meanwhile gives nothing more. A full bag skips this and leaves the flag unset, so the item
      // can still be had later.
      bag->AddItem(*itemToGive, amtToGive);
      hasForaged = true;
      engine::CoOf<int> said = gc->hooks.dialogue.showDialogText(text, {});
      (void)co_await said;
    } else {
      engine::CoOf<int> said = gc->hooks.dialogue.showDialogText(ItemSystem::kNoRoom, {});
      (void)co_await said;
    }
  }
  // The frames play after each use, also when nothing was given.
  if (ForageHelper* h = self.Get()) co_await h->OpenDoor();
}

engine::Co ForageHelper::OpenDoor() {
  engine::Ref<ForageHelper> self(*this);
  // The loop walks its own copy, because the object and its list may vanish during a wait; the
  // check in each round then ends the animation.
  const std::vector<std::string> frames = sprites;
  for (const std::string& frame : frames) {
    ForageHelper* h = self.Get();
    if (!h || !h->sprite) co_return;
    h->sprite->SetSprite(frame);
    co_await engine::WaitRealSeconds(kFrameSeconds);
  }
}

}  // namespace game
