/*
 * Turns tool swings into broken farm objects, their drops and the effects around them. Interact
 * drives it: Hit updates the counts first, the swing animation is awaited, then sound, energy,
 * shaking and drops follow. The ending depends on the type: a crowned tree falls and becomes a
 * stump in place, a bush fades, and the rest are removed, rocks, stumps and grass with a short
 * breakage animation. FarmManager supplies the tool, pools and templates, and without it Interact
 * does nothing. The coroutines hold a Ref to the object, since it may be destroyed while they
 * wait.
 */
#include "game/farm/Breakable.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameController.h"
#include "game/farm/DropPool.h"
#include "game/farm/FarmManager.h"
#include "game/farm/LeafPool.h"
#include "game/items/ToolBase.h"
#include "game/presentation/PlayAnimSpriteRend.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

constexpr float kBodySize = 0.9f;
constexpr float kCrownHeight = 1.f;
constexpr float kFallAngle = 90.f;

// The hit sounds of the audio list, by the tool that swings.
int HitSound(ToolType tool) {
  switch (tool) {
    case ToolType::Axe:
      return 0;
    case ToolType::Hammer:
      return 1;
    default:
      return 2;
  }
}

// The swing follows the kind of object, while the hit sound follows the tool it needs. Trees,
// stumps and bushes take the default axe swing.
ToolType SwingTool(BreakableType type) {
  switch (type) {
    case BreakableType::Rock:
      return ToolType::Hammer;
    case BreakableType::Grass:
      return ToolType::Scythe;
    default:
      return ToolType::Axe;
  }
}

}  // namespace

Breakable& Breakable::Make(engine::GameObject& parent, const BreakableTemplate& t,
                           engine::Vec2 pos) {
  engine::GameObject& o = parent.CreateChild(t.name);
  o.layer = GameLayers::kInteractableLayer;
  o.localPosition = pos;
  auto& ren = o.AddComponent<engine::SpriteRenderer>(t.sprite);
  ren.SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kBodySize, kBodySize};
  auto& b = o.AddComponent<Breakable>();
  b.breakableType = t.type;
  b.id = t.id;
  b.idToChange = t.idToChange;
  b.hitsToBreak = t.hitsToBreak;
  b.toolLevelNeeded = t.toolLevelNeeded;
  b.toolNeeded = t.toolNeeded;
  b.itemsToGive = t.itemsToGive;
  b.sprite = engine::Ref<engine::SpriteRenderer>(ren);
  // A tree without a crown sprite leaves topPart unset, and Interact then removes it outright,
  // with no fall and no stump.
  if (!t.crown.empty()) {
    engine::GameObject& crown = o.CreateChild("Crown");
    crown.localPosition = {0, kCrownHeight};
    crown.AddComponent<engine::SpriteRenderer>(t.crown).SetSortingLayer("Above");
    b.topPart = engine::Ref<engine::GameObject>(crown);
  }
  return b;
}

bool Breakable::CanInteract() {
  const FarmManager* fm = FarmManager::i;
  return !didBreak && fm && fm->UsableTool(toolNeeded);
}

std::string Breakable::InteractImg() {
  const FarmManager* fm = FarmManager::i;
  const ItemBase* tool = fm ? fm->UsableTool(toolNeeded) : nullptr;
  return tool ? tool->GetItemImage() : std::string();
}

bool Breakable::IsToolStrongEnough() const {
  const FarmManager* fm = FarmManager::i;
  // dynamic_cast of null gives null, so having no usable tool counts as too weak, as does an item
  // that is not a ToolBase.
  const auto* tool = dynamic_cast<const ToolBase*>(fm ? fm->UsableTool(toolNeeded) : nullptr);
  return tool && tool->toolLevel >= toolLevelNeeded;
}

// Only a strong enough tool lowers the count: from 2, the first hit leaves 1 and returns false,
// the second leaves 0, sets didBreak and returns true.
bool Breakable::Hit() {
  if (IsToolStrongEnough()) {
    --hitsToBreak;
  } else if (GameController* gc = GameController::Instance; gc && FarmManager::i) {
    // Said in passing: the swing does not wait for it.
    FarmManager::i->StartCo(gc->hooks.dialogue.showPassingText(kTooWeak));
  }
  if (hitsToBreak <= 0) didBreak = true;
  return didBreak;
}

void Breakable::ProduceItem() {
  FarmManager* fm = FarmManager::i;
  DropPool* pool = fm ? fm->drops.Get() : nullptr;
  if (!pool) return;
  engine::Random& random = engine().random();
  for (const ItemToGive& give : itemsToGive) {
    // The upper bound is left out: minimum 1 and maximum 3 give 1 or 2, and a minimum of 0 can
    // give nothing.
    const int n = random.Range(give.minimum, give.maximum);
    if (n > 0 && give.item) pool->CreateDropItem(gameObject().Position(), *give.item, n);
  }
}

engine::Co Breakable::Interact() {
  if (!CanInteract() || didBreak) co_return;
  engine::Ref<Breakable> self(*this);
  // The hit counts before the swing is awaited, so a broken object already refuses another
  // Interact while the animation runs.
  const bool broke = Hit();
  if (PlayerController* p = PlayerController::Instance)
    if (CharacterAnimator* anim = p->animator())
      co_await anim->UseToolAnim(static_cast<int>(SwingTool(breakableType)));
  Breakable* b = self.Get();
  if (!b) co_return;
  if (GameController* gc = GameController::Instance)
    gc->hooks.audio.playHitWithToolSound(HitSound(toolNeeded));
  // A weak tool still swings and tires.
  if (PlayerController* p = PlayerController::Instance) p->UseEnergy(kHitEnergy);
  b->ShakeOnHit(broke);
  if (!broke) co_return;
  // Drops come before the fall, and BecomeStump keeps itemsToGive, so a felled tree gives from its
  // list now and again when the stump breaks.
  b->ProduceItem();
  if (b->breakableType == BreakableType::Tree && b->topPart) {
    co_await b->FellTreeCo();
  } else if (b->breakableType == BreakableType::Bush) {
    co_await b->FadeAwayCo();
  } else {
    b->Remove();
  }
}

void Breakable::ShakeOnHit(bool broke) {
  const bool tree = breakableType == BreakableType::Tree;
  if (tree && topPart) engine().tweens().PunchRotation(*topPart, kCrownPunch, kCrownPunchSeconds);
  // A standing crown or a bush lets a few leaves go; a felled crown lets its leaves go as it
  // lands.
  if ((tree && topPart && !broke) || breakableType == BreakableType::Bush)
    SpawnFallingLeaves(false);
}

void Breakable::SpawnFallingLeaves(bool isDestroyed) {
  FarmManager* fm = FarmManager::i;
  LeafPool* leaves = fm ? fm->leaves.Get() : nullptr;
  if (!leaves) return;
  const PlayerController* p = PlayerController::Instance;
  const bool facesRight = p && p->GetFacingDirection() == FacingDirection::Right;
  leaves->SpawnFallingLeaves(gameObject().Position(), breakableType, isDestroyed, facesRight);
}

engine::Co Breakable::FellTreeCo() {
  engine::Ref<Breakable> self(*this);
  const PlayerController* p = PlayerController::Instance;
  const bool facesRight = p && p->GetFacingDirection() == FacingDirection::Right;
  // The crown tips over the way the player swings, then the trunk is a stump that starts
  // intact.
  if (engine::GameObject* crown = topPart.Get()) {
    // ShakeOnHit has just started a punch on this same crown; it is stopped so that two tweens do
    // not turn it at once.
    engine().tweens().KillTarget(crown);
    engine::TweenHandle fall =
        engine().tweens().Rotate(*crown, facesRight ? -kFallAngle : kFallAngle, kFallSeconds);
    co_await fall;
  }
  Breakable* b = self.Get();
  if (!b) co_return;
  if (engine::GameObject* crown = b->topPart.Get()) crown->SetActive(false);
  b->SpawnFallingLeaves(true);
  b->BecomeStump();
}

// A cleared bush fades out where it stood; it is no longer in the records meanwhile.
engine::Co Breakable::FadeAwayCo() {
  engine::Ref<Breakable> self(*this);
  engine::TweenHandle fade;
  if (engine::SpriteRenderer* ren = sprite.Get()) {
    engine::Ref<engine::SpriteRenderer> r(*ren);
    // The tween may outlive the renderer, so both lambdas test the Ref; a missing one reads as 0,
    // the value being faded to.
    auto get = [r] { return r ? r->color.a : 0.f; };
    auto set = [r](float a) {
      if (r) r->color.a = a;
    };
    fade = engine().tweens().To(r, get, set, 0.f, kFadeSeconds);
  }
  // Awaited as a named handle: a temporary built in the await does not outlive it safely.
  co_await fade;
  if (Breakable* b = self.Get()) b->Remove();
}

void Breakable::BecomeStump() {
  const FarmManager* fm = FarmManager::i;
  const BreakableTemplate* stump = fm ? fm->data.Breakable(idToChange) : nullptr;
  // The crown goes whether or not a stump follows, and an empty topPart keeps later hits from
  // trying to shake it.
  if (engine::GameObject* crown = topPart.Get()) engine().Destroy(*crown);
  topPart.Reset();
  // With no template for idToChange the tree simply disappears, without rubble because its type is
  // still Tree.
  if (!stump) {
    Remove();
    return;
  }
  id = idToChange;
  idToChange = -1;
  // As a Stump, its next break takes the last branch of Interact, which removes it with rubble.
  breakableType = BreakableType::Stump;
  hitsToBreak = stump->hitsToBreak;
  toolNeeded = stump->toolNeeded;
  toolLevelNeeded = stump->toolLevelNeeded;
  if (sprite) sprite->SetSprite(stump->sprite);
  didBreak = false;  // the stump keeps the tree's drops
}

void Breakable::Remove() {
  // The effect reads this object's type and position, so it is made before the destroy.
  ShowBreakage();
  engine().Destroy(gameObject());
}

// Rubble or cut blades where it stood, played once beside the farm's objects (never under
// the breakables, whose children are the record).
void Breakable::ShowBreakage() {
  FarmManager* fm = FarmManager::i;
  if (!fm || breakableType == BreakableType::Bush || breakableType == BreakableType::Tree) return;
  const bool grass = breakableType == BreakableType::Grass;
  std::vector<std::string> frames;
  for (int f = 0; f < kBreakageFrames; ++f)
    frames.push_back((grass ? "grass_cut_" : "rubble_") + std::to_string(f));
  engine::GameObject& o = fm->gameObject().CreateChild("Breakage");
  o.SetActive(false);
  o.SetPosition(gameObject().Position());
  // frames is moved from just below, so its first name has to be read here.
  o.AddComponent<engine::SpriteRenderer>(frames.front()).SetSortingLayer("Objects");
  auto& anim = o.AddComponent<PlayAnimSpriteRend>();
  anim.SetSprites(std::move(frames));
  anim.animSpeed = kBreakageFrameSeconds;
  anim.repeat = 0;
  anim.destroyOnEnd = true;
  o.SetActive(true);
}

}  // namespace game
