/*
 * Runs a placed piece through its life: making its object, choosing its picture from its
 * neighbours, using it and taking it away. Neighbours are found by physics queries around the four
 * adjacent positions, not from a stored grid. SetCurrentBuildableRule updates one piece and hands
 * back those it joins, leaving the caller to refresh them. Interact either swings the tool and
 * calls Remove, or fills a trough or toggles a gate. The isDestroyed flag takes a piece out of
 * these searches as soon as it is set.
 */
#include "game/farm/Buildable.h"

#include <array>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/CoOf.h"
#include "engine/seq/Wait.h"
#include "game/core/Directions.h"
#include "game/core/GameController.h"
#include "game/farm/DropPool.h"
#include "game/farm/FarmManager.h"
#include "game/items/BuildItem.h"
#include "game/items/Inventory.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

constexpr float kPieceSize = 0.9f;
constexpr float kFillSeconds = 1.f;
constexpr size_t kMaxPiecesNear = 8;

// Every live piece within reach of the point: a path and a fence may share a cell.
std::vector<Buildable*> PiecesAt(engine::Engine& engine, engine::Vec2 at) {
  std::vector<Buildable*> out;
  if (!GameLayers::i) return out;
  // The buffer takes eight colliders, and colliders on these layers that are not pieces use up
  // places too.
  std::array<engine::Collider*, kMaxPiecesNear> hits{};
  const size_t n = engine.physics().OverlapCircleAll(at, Buildable::kFindRadius,
                                                     GameLayers::i->InteractableLayers(), hits);
  for (size_t i = 0; i < n; ++i) {
    auto* b = hits[i]->gameObject().GetComponent<Buildable>();
    if (b && !b->isDestroyed) out.push_back(b);
  }
  return out;
}

}  // namespace

// The piece keeps the addresses of kind and item, so both must outlive it. It shows the template's
// own sprite until a rule is applied.
Buildable& Buildable::Make(engine::GameObject& parent, const BuildableTemplate& kind,
                           const BuildItem& item, engine::Vec2 pos) {
  engine::GameObject& o = parent.CreateChild(kind.name + std::to_string(parent.children().size()));
  o.localPosition = pos;
  auto& ren = o.AddComponent<engine::SpriteRenderer>(kind.sprite);
  ren.SetSortingLayer(kind.ground ? "Farm" : "Objects");
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = {kPieceSize, kPieceSize};
  // A path is walked on; every other piece stands in the way.
  box.isTrigger = kind.ground;
  // The layer and the trigger flag go together; ToggleGate switches both when a gate opens or
  // closes.
  o.layer = kind.ground ? GameLayers::kInteractWalkLayer : GameLayers::kInteractableLayer;
  auto& b = o.AddComponent<Buildable>();
  b.kind = &kind;
  b.buildItem = &item;
  b.sprite = engine::Ref<engine::SpriteRenderer>(ren);
  b.body = engine::Ref<engine::BoxCollider>(box);
  return b;
}

bool Buildable::IsGate() const {
  return kind && kind->category == BuildCategory::Gate;
}

// Known by its template name, not by a category, so renaming it in the farm data would stop it
// working as a trough.
bool Buildable::IsTrough() const {
  return kind && kind->name == "Trough";
}

void Buildable::SetUpTroughOnLoad(bool food) {
  hasFood = food;
  if (sprite && IsTrough()) sprite->SetSprite(food ? kTroughFilled : kTroughEmpty);
}

engine::Co Buildable::FillTroughCo() {
  FarmManager* fm = FarmManager::i;
  GameController* gc = GameController::Instance;
  const Inventory* bag = fm ? fm->Bag() : nullptr;
  // A missing manager, bag or feed setting ends up as a null slot and is answered like an empty
  // one, with the out-of-feed text.
  const ItemSlot* feed =
      bag && fm->data.troughFeed ? bag->GetItemSlot(*fm->data.troughFeed) : nullptr;
  if (!feed || feed->quantity <= 0) {
    if (gc) {
      engine::CoOf<int> said = gc->hooks.dialogue.showDialogText(kOutOfFeed, {});
      (void)co_await said;
    }
    co_return;
  }
  // The piece may be removed during the one-second wait, so it is looked up again through the Ref
  // before it is marked as filled.
  engine::Ref<Buildable> self(*this);
  co_await engine::WaitRealSeconds(kFillSeconds);
  if (Buildable* b = self.Get()) b->SetUpTroughOnLoad(true);
}

bool Buildable::JoinsNeighbours() const {
  return kind && (kind->category == BuildCategory::Fence || kind->category == BuildCategory::Path);
}

// Sides are tried from 0 to 3 and each is added at most once, so the result is ascending without
// duplicates. Joined pieces above and to the right give {0, 3}, the form the rules are compared
// in.
std::vector<int> Buildable::GetNeighbors() {
  currNeighbors.clear();
  std::vector<int> sides;
  for (int side = 0; side < 4; ++side) {
    const engine::Vec2 at = gameObject().Position() + Helpers::neighPos[static_cast<size_t>(side)];
    for (Buildable* other : PiecesAt(engine(), at)) {
      if (other == this) continue;
      // A gate joins any fence, while other pieces join only those made from the very same build
      // item, so fences of two different items stay apart.
      const bool joins = IsGate() ? other->kind && other->kind->category == BuildCategory::Fence
                                  : other->buildItem == buildItem;
      if (!joins) continue;
      sides.push_back(side);
      if (!IsGate()) currNeighbors.emplace_back(*other);
      break;
    }
  }
  return sides;
}

// Refreshes this piece only. Calling the neighbours from here would make two joined pieces call
// each other without end, so they are returned instead. A gate returns none, and a piece without
// rules leaves before searching.
std::vector<Buildable*> Buildable::SetCurrentBuildableRule() {
  std::vector<Buildable*> out;
  if (!kind || kind->ruleObjects.empty()) return out;
  const std::vector<int> sides = GetNeighbors();
  for (size_t i = 0; i < kind->ruleObjects.size(); ++i) {
    // The match is exact: sides {0, 3} do not satisfy a rule for {0} alone. When two rules are
    // equal, the earlier one wins.
    if (kind->ruleObjects[i].rules == sides) {
      currRuleIndex = static_cast<int>(i);
      break;
    }
  }
  ShowRule();
  for (const auto& n : currNeighbors)
    if (n) out.push_back(n.Get());
  return out;
}

void Buildable::ShowRule() {
  if (!kind || currRuleIndex < 0 || !sprite) return;
  const RuleObject& rule = kind->ruleObjects[static_cast<size_t>(currRuleIndex)];
  sprite->SetSprite(IsGate() && hasInteracted ? rule.openSprite : rule.sprite);
}

// A fence's own neighbour list holds only pieces of its build item, so gates beside it have to be
// refreshed separately.
void Buildable::CheckForGatesAround() {
  for (const engine::Vec2 offset : Helpers::neighPos)
    for (Buildable* other : PiecesAt(engine(), gameObject().Position() + offset))
      if (other->IsGate()) other->SetCurrentBuildableRule();
}

// With the right tool in hand any live piece can be used. Without it, only a gate or an unfilled
// trough answers.
bool Buildable::CanInteract() {
  const FarmManager* fm = FarmManager::i;
  return !isDestroyed &&
         ((fm && fm->HoldsTool(toolNeeded)) || IsGate() || (IsTrough() && !hasFood));
}

std::string Buildable::InteractImg() {
  const FarmManager* fm = FarmManager::i;
  return fm && fm->HoldsTool(toolNeeded) ? fm->HeldItemImage() : PlayerController::kUseIcon;
}

engine::Co Buildable::Interact() {
  FarmManager* fm = FarmManager::i;
  if (!CanInteract() || !fm) co_return;
  // The tool comes first: holding the hammer at a gate or trough takes it down instead of using
  // it.
  if (!fm->HoldsTool(toolNeeded)) {
    if (IsTrough()) {
      co_await FillTroughCo();
    } else {
      ToggleGate();
    }
    co_return;
  }
  engine::Ref<Buildable> self(*this);
  // Set before the animation, so a second use is refused and neighbour searches pass the piece
  // over while this coroutine is suspended.
  isDestroyed = true;
  if (PlayerController* p = PlayerController::Instance)
    if (CharacterAnimator* anim = p->animator())
      co_await anim->UseToolAnim(static_cast<int>(toolNeeded));
  if (Buildable* b = self.Get()) b->Remove();
}

void Buildable::Remove() {
  isDestroyed = true;
  if (GameController* gc = GameController::Instance)
    gc->hooks.audio.playHitWithToolSound(kBreakSound);
  FarmManager* fm = FarmManager::i;
  DropPool* pool = fm ? fm->drops.Get() : nullptr;
  // The draw is the last test, so no random number is used up when there is no pool or no build
  // item.
  if (pool && buildItem && engine().random().Range(0, 100) < kRefundBelow)
    pool->CreateDropItem(gameObject().Position(), *buildItem, 1);
  // Gone from the queries now, so the neighbours re-tile without it and no save sees it.
  engine().Destroy(gameObject());
  if (kind && kind->category == BuildCategory::Fence) CheckForGatesAround();
  // Searched afresh rather than trusting the list from the last re-tile. For a gate it comes back
  // empty, so no fence is re-tiled on its account.
  GetNeighbors();
  for (const auto& n : currNeighbors)
    if (Buildable* other = n.Get()) other->SetCurrentBuildableRule();
}

void Buildable::ToggleGate() {
  if (!IsGate()) return;
  hasInteracted = !hasInteracted;
  ShowRule();
  if (engine::BoxCollider* box = body.Get()) box->isTrigger = hasInteracted;
  gameObject().layer =
      hasInteracted ? GameLayers::kInteractWalkLayer : GameLayers::kInteractableLayer;
  if (GameController* gc = GameController::Instance) gc->hooks.audio.playSound(kGateSound, false);
}

}  // namespace game
