/*
 * Runs an object the player can pick from: a pick-up, a bush or a tree. Interact checks the bag,
 * may start a battle, plays the motion, then gives the item and marks the object as foraged.
 * SetForagingItem is the one place that turns that mark into looks, both after a pick and on the
 * new day's reset. PickMotionCo and SetForagingItem share restPos_ and moved_, which let a pick-up
 * return to its place.
 */
#include "game/farm/ForageObject.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameController.h"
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
  // A pick-up disappears as a whole, while the other kinds stay and swap their sprite.
  if (forage->type == ForageType::Pickup) {
    // Undoes the flight and shrinking of PickMotionCo, or the object would come back at the
    // player's spot with no size.
    if (!foraged && moved_) {
      gameObject().localPosition = restPos_;
      gameObject().localScale = engine::Vec2{1, 1};
      moved_ = false;
    }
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
  // The result is not used: the pick goes on whether or not a battle began.
  if (forage->type == ForageType::Pickup) TryForageBattle();
  co_await PickMotionCo();
  if (!self) co_return;
  if (forage->type == ForageType::Pickup)
    if (PlayerController* p = PlayerController::Instance)
      if (CharacterAnimator* anim = p->animator()) co_await anim->PickupAnim(1);
  // Another Interact may have finished during the waits, so the flag is tested again to keep the
  // item from being given twice.
  ForageObject* f = self.Get();
  if (!f || f->hasForaged) co_return;
  items->GiveToBag(*f->forage->item, f->forage->amount);
  f->SetForagingItem(true);
}

bool ForageObject::TryForageBattle() {
  // The fallback turns the whole choice into a temporary copy, which the const reference keeps
  // alive until the function ends.
  const ForageBattle& b = forage ? forage->battle : ForageBattle{};
  GameController* gc = GameController::Instance;
  if (!b.species || b.oneIn <= 0 || !gc) return false;
  engine::Random& random = engine().random();
  if (random.Range(0, b.oneIn) != 0) return false;
  // The upper bound of Range is left out, hence the + 1: levels 3 to 5 call Range(3, 6).
  gc->StartBattle(b.species, random.Range(b.minLevel, b.maxLevel + 1));
  return true;
}

// A pick-up flies into the player's hands; a bush shakes; a tree shakes its fruit down.
engine::Co ForageObject::PickMotionCo() {
  engine::TweenManager& tweens = engine().tweens();
  engine::GameObject& o = gameObject();
  // Tweens are awaited as named handles: a temporary built in the await is not safe there.
  engine::TweenHandle motion;
  if (forage->type == ForageType::Pickup) {
    const PlayerController* p = PlayerController::Instance;
    if (!p) co_return;
    // The resting place must be noted before the move starts, since SetForagingItem(false) puts
    // the object back there.
    restPos_ = o.localPosition;
    moved_ = true;
    // Not awaited, so the shrinking runs alongside the move, which lasts equally long.
    tweens.Scale(o, 0.f, kPickSeconds);
    motion = tweens.Move(o, p->gameObject().Position(), kPickSeconds);
    co_await motion;
  } else if (forage->type == ForageType::Bush) {
    motion = tweens.ShakeRotation(o, kBushShakeSeconds, kBushShake, kVibrato, kRandomness, true);
    co_await motion;
  } else {
    motion = tweens.PunchRotation(o, kTreePunch, kTreePunchSeconds, kVibrato, 1);
    co_await motion;
    // A second, half as strong punch follows once the first has ended.
    motion = tweens.PunchRotation(o, kTreePunch / 2, kTreePunchSeconds, kVibrato, 1);
    co_await motion;
  }
}

void ForageObject::ResetObjNewDay() {
  if (!forage) return;
  const int r = engine().random().Range(0, 100);
  // With r from 0 to 99, a chance of 30 resets on 0 to 29, which is 30 days in 100; 0 never resets
  // and 100 does so daily.
  if (forage->chanceToReset > r) SetForagingItem(false);
}

}  // namespace game
