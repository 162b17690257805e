#include "game/farm/DropPool.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/world/GameLayers.h"

namespace game {

DropItem& DropPool::CreateDropItem(engine::Vec2 pos, const ItemBase& item, int n) {
  engine::GameObject* o = nullptr;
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
  o->localPosition = pos + engine::Vec2{random.Range(-kSpread, kSpread), 0.f};
  o->GetComponent<engine::SpriteRenderer>()->SetSprite(item.GetItemImage());
  auto* drop = o->GetComponent<DropItem>();
  drop->itemToGet = &item;
  drop->amtToGet = n;
  o->SetActive(true);
  return *drop;
}

bool DropPool::CollectItem(engine::Collider& touched) {
  auto* drop = touched.gameObject().GetComponent<DropItem>();
  Inventory* inv = bag.Get();
  if (!drop || !drop->itemToGet || !inv || touched.gameObject().parent() != &gameObject())
    return false;
  if (!inv->CanTake(*drop->itemToGet)) return false;
  inv->AddItem(*drop->itemToGet, drop->amtToGet);
  drop->itemToGet = nullptr;
  touched.gameObject().SetActive(false);
  return true;
}

std::vector<const DropItem*> DropPool::Shown() const {
  std::vector<const DropItem*> out;
  for (const auto& child : gameObject().children())
    if (child->activeSelf())
      if (const auto* d = child->GetComponent<DropItem>()) out.push_back(d);
  return out;
}

void DropPool::Clear() {
  for (const auto& child : gameObject().children()) child->SetActive(false);
}

}  // namespace game
