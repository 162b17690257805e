#include "game/farm/ForageObject.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/farm/FarmManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"

namespace game {

void ForageObject::SetForagingItem(bool foraged) {
  hasForaged = foraged;
  engine::SpriteRenderer* ren = sprite.Get();
  if (!forage || !ren) return;
  if (forage->type == ForageType::Pickup) {
    gameObject().SetActive(!foraged);
  } else {
    ren->SetSprite(foraged ? forage->pickedSprite : forage->sprite);
  }
}

std::string ForageObject::InteractImg() {
  return PlayerController::kUseIcon;
}

engine::Co ForageObject::Interact() {
  FarmManager* fm = FarmManager::i;
  ItemSystem* items = fm ? fm->items.Get() : nullptr;
  if (hasForaged || !forage || !forage->item || !items || !items->bag) co_return;
  // A full bag leaves the object as it is, with the bag's own notice.
  if (!items->bag->CanTake(*forage->item)) {
    items->Message(ItemSystem::kNoRoom);
    co_return;
  }
  engine::Ref<ForageObject> self(*this);
  if (PlayerController* p = PlayerController::Instance)
    if (CharacterAnimator* anim = p->animator()) co_await anim->PickupAnim(1);
  ForageObject* f = self.Get();
  if (!f || f->hasForaged) co_return;
  items->GiveToBag(*f->forage->item, f->forage->amount);
  f->SetForagingItem(true);
}

void ForageObject::ResetObjNewDay() {
  if (!forage) return;
  const int r = engine().random().Range(0, 100);
  if (forage->chanceToReset > r) SetForagingItem(false);
}

}  // namespace game
