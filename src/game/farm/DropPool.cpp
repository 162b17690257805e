/*
 * Shows dropped items with reusable child objects and moves them into the bag. An inactive child
 * is a free one: CreateDropItem fills it and switches it on, and a finished collection switches it
 * off again. CollectItem checks a touch and starts the flight, then CollectCo hands over the item
 * on arrival.
 */
#include "game/farm/DropPool.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"

namespace game {

DropItem& DropPool::CreateDropItem(engine::Vec2 pos, const ItemBase& item, int n) {
  engine::GameObject* o = nullptr;
  // Any inactive child will do; the loop ends up with the last one. A new object is made only when
  // all are in use.
  for (const auto& child : gameObject().children())
    if (!child->activeSelf()) o = child.get();
  if (!o) {
    o = &gameObject().CreateChild("Drop");
    o->layer = GameLayers::kTriggerLayer;
    o->AddComponent<engine::SpriteRenderer>(item.GetItemImage()).SetSortingLayer("Objects");
    auto& c = o->AddComponent<engine::CircleCollider>();
    c.radius = kRadius;
    c.isTrigger = true;
    o->AddComponent<DropItem>();
  }
  engine::Random& random = engine().random();
  o->SetPosition(pos);
  // A reused object still carries its former item's picture, so the picture and all the drop's
  // fields are set again.
  o->GetComponent<engine::SpriteRenderer>()->SetSprite(item.GetItemImage());
  auto* drop = o->GetComponent<DropItem>();
  drop->itemToGet = &item;
  drop->amtToGet = n;
  drop->isCollecting = false;
  o->SetActive(true);
  // Stops any tween left on the object, which would pull against the new hop.
  engine().tweens().KillTarget(o);
  const engine::Vec2 rest = pos + engine::Vec2{random.Range(-kSpread, kSpread), 0.f};
  engine().tweens().Jump(*o, rest, kHopHeight, kHops, kHopSeconds);
  return *drop;
}

bool DropPool::CollectItem(engine::Collider& touched) {
  auto* drop = touched.gameObject().GetComponent<DropItem>();
  Inventory* inv = bag.Get();
  // The parent test accepts only drops that belong to this pool.
  if (!drop || !drop->itemToGet || !inv || touched.gameObject().parent() != &gameObject())
    return false;
  // A drop already in flight ignores further touches, so it is not collected twice.
  if (drop->isCollecting || !inv->CanTake(*drop->itemToGet)) return false;
  drop->isCollecting = true;
  engine().tweens().KillTarget(&touched.gameObject());
  const PlayerController* p = PlayerController::Instance;
  const engine::Vec2 to = p ? p->gameObject().Position() : touched.gameObject().Position();
  drop->StartCo(drop->CollectCo(bag, to));
  return true;
}

engine::Co DropItem::CollectCo(engine::Ref<Inventory> bag, engine::Vec2 to) {
  engine::Ref<DropItem> self(*this);
  engine::TweenHandle fly = engine().tweens().Move(gameObject(), to, kFlySeconds);
  co_await fly;
  DropItem* d = self.Get();
  Inventory* inv = bag.Get();
  if (!d || !d->itemToGet) co_return;
  d->isCollecting = false;
  // Room is checked again because the bag may have filled during the flight, for instance when two
  // drops set off for the last place. The flag is already cleared, so a drop left lying can be
  // touched again.
  if (!inv || !inv->CanTake(*d->itemToGet)) co_return;
  inv->AddItem(*d->itemToGet, d->amtToGet);
  d->itemToGet = nullptr;
  d->gameObject().SetActive(false);
}

std::vector<const DropItem*> DropPool::Shown() const {
  std::vector<const DropItem*> out;
  for (const auto& child : gameObject().children())
    if (child->activeSelf())
      if (const auto* d = child->GetComponent<DropItem>()) out.push_back(d);
  return out;
}

void DropPool::Clear() {
  for (const auto& child : gameObject().children()) {
    // A flight that finds no item when it wakes adds nothing to the bag.
    if (auto* d = child->GetComponent<DropItem>()) d->itemToGet = nullptr;
    child->SetActive(false);
  }
}

}  // namespace game
