/*
 * Plays an evolution on the map as one long coroutine, EvolveCo, which calls small helpers for the
 * card, the camera, the dialogue and the material fades. It is reached from a level-up check over
 * the party or from an item, and raises a start and a complete event on the controller around the
 * show. Scene objects, the monster and the manager itself may disappear during a wait, so they are
 * held through Refs or handles and tested again afterwards. The evolving_ flag spans the sequence
 * and keeps StartEvolve from starting a second one.
 */
#include "game/party/EvolutionManager.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/MapMonster.h"
#include "game/core/GameController.h"
#include "game/presentation/CameraMoves.h"
#include "game/presentation/EmojiPool.h"
#include "game/story/Dialog.h"
#include "game/story/DialogueManager.h"
#include "game/world/GameLayers.h"
#include "game/zephlets/Zephlet.h"

namespace game {

EvolutionManager* EvolutionManager::i = nullptr;

namespace {

constexpr float kEmojiSeconds = 1;
constexpr float kCardStart = 0.5f;  // above the player
constexpr float kCardEnd = 1;       // above the monster
constexpr float kMonStart = 1;      // the monster drops in from above its spot
constexpr float kRise = 0.5f;

}  // namespace

void EvolutionManager::Awake() {
  i = this;
}

void EvolutionManager::OnDestroy() {
  // Cleared only if it still points here, so a newer manager that has taken over i is not lost
  // when this one goes.
  if (i == this) i = nullptr;
}

// Returns as soon as the sequence is started; true does not mean the monster has evolved yet.
bool EvolutionManager::StartEvolve(Zephlet& mon, const Evolution& evo) {
  if (IsEvolving() || !evo.evolvesInto) return false;
  StartCo(Evolve(mon, evo));
  return true;
}

// The evolution is copied and the monster is turned into a handle, because the caller's references
// may not last through the waits. EvolveCo is static and gets a Ref in place of this, so it can
// notice that the manager has been destroyed.
engine::Co EvolutionManager::Evolve(Zephlet& mon, Evolution evolution) {
  return EvolveCo(engine::Ref<EvolutionManager>(this), ZephletHandle(mon), evolution);
}

// The party is read again at each step: its list may be another by then.
engine::Co EvolutionManager::CheckForEvolutions(std::function<std::vector<Zephlet>*()> party) {
  engine::Ref<EvolutionManager> self(this);
  for (size_t k = 0;; ++k) {
    std::vector<Zephlet>* members = party ? party() : nullptr;
    if (!self || !members || k >= members->size()) co_return;
    Zephlet& mon = (*members)[k];
    const Evolution* evo = mon.CheckForEvolution();
    // Waiting here makes the evolutions play one after another. The party is then fetched afresh,
    // and a null or shorter list ends the loop.
    if (evo && evo->evolvesInto) co_await self->Evolve(mon, *evo);
  }
}

// Also false when the item fits but another evolution is running, since StartEvolve refuses it.
bool EvolutionManager::EvolveWithItem(Zephlet& mon, const std::string& item) {
  const Evolution* evo = mon.CheckForEvolution(item);
  return evo && StartEvolve(mon, *evo);
}

engine::Vec2 EvolutionManager::PlayerPos() const {
  return player ? player->Position() : engine::Vec2{};
}

engine::Vec2 EvolutionManager::GetSpawnPOS() const {
  const engine::Vec2 at = PlayerPos();
  const GameLayers* layers = GameLayers::i;
  if (!layers) return at + spawnPos[0];
  // With the player at (5, 5) the spots tried are (4, 4), (6, 4), (5, 3), (3, 5) and (7, 5); if
  // all are blocked, the result is (4, 4).
  for (const engine::Vec2& offset : spawnPos) {
    if (!engine().physics().OverlapCircle(at + offset, kClearRadius, layers->ColliderLayers()))
      return at + offset;
  }
  return at + spawnPos[0];
}

engine::GameObject& EvolutionManager::MakeMapObject(const ZephletBase& species, engine::Vec2 at) {
  engine::GameObject& o = engine().CreateObject("EvolvingMon");
  o.localPosition = at;
  // Starts at zero size, so the object stays unseen until a scale tween grows it.
  o.localScale = {0, 0};
  MapMonster::Build(o, species).Face(FacingDirection::Down);
  return o;
}

void EvolutionManager::ExclaimOverPlayer() {
  EmojiPool::On(gameObject()).SpawnEmoji(PlayerPos(), "emoji_exclaim", kEmojiSeconds);
}

// The card jumps from the player to above the spot, the monster drops onto it growing, and
// the card shrinks away.
engine::Co EvolutionManager::BringOut(engine::Ref<engine::GameObject> mon, engine::Vec2 spot) {
  engine::GameObject& card = engine().CreateObject("Card");
  card.localPosition = PlayerPos() + engine::Vec2{0, kCardStart};
  card.AddComponent<engine::SpriteRenderer>("card_throw_0").SetSortingLayer("Effects");
  engine::Ref<engine::GameObject> cardRef(card);
  engine::TweenHandle jump =
      engine().tweens().Jump(card, spot + engine::Vec2{0, kCardEnd}, 1.f, 1, 0.5f);
  co_await jump;
  if (mon) {
    // The growth and the shimmer are not awaited: they run beside the one-second move, so the
    // monster reaches full size halfway through its drop.
    engine().tweens().Scale(*mon, 1.f, 0.5f);
    Shimmer(*mon, 1.f);
    engine::TweenHandle move = engine().tweens().Move(*mon, spot, 1.f);
    co_await move;
  }
  co_await engine::WaitRealSeconds(0.5f);
  if (cardRef) {
    engine::TweenHandle shrink = engine().tweens().Scale(*cardRef, 0.f, 0.5f);
    co_await shrink;
  }
  // Tested again because the card may have been destroyed while it was shrinking.
  if (cardRef) engine().Destroy(*cardRef);
}

// Shown through the dialogue's own events, so the controller hands the dialogue its input
// and comes back to the Evolution state afterwards.
engine::Co EvolutionManager::Say(std::string text) {
  DialogueManager* d = dialogue ? dialogue.Get() : DialogueManager::Instance;
  // Without a dialogue manager the line is skipped and the sequence carries on.
  if (!d) co_return;
  Dialog line;
  line.lines.push_back(std::move(text));
  co_await d->ShowDialog(std::move(line));
}

engine::Co EvolutionManager::FadeMaterial(engine::Ref<engine::GameObject> o, const char* name,
                                          float to, float seconds) {
  auto* ren = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!ren) co_return;
  engine::Ref<engine::SpriteRenderer> r(*ren);
  // The lambdas keep the bare name pointer for as long as the tween runs, so callers must pass a
  // string that outlives it, such as the class constants.
  auto get = [r, name] { return r ? r->GetFloat(name) : 0.f; };
  auto set = [r, name](float v) {
    if (r) r->SetFloat(name, v);
  };
  engine::TweenHandle fade = engine().tweens().To(r, get, set, to, seconds);
  co_await fade;
}

// A glow that rises and falls once over the given time.
void EvolutionManager::Shimmer(engine::GameObject& o, float seconds) {
  auto* ren = o.GetComponent<engine::SpriteRenderer>();
  if (!ren) return;
  engine::Ref<engine::SpriteRenderer> r(*ren);
  auto get = [r] { return r ? r->GetFloat(kShimmer) : 0.f; };
  auto set = [r](float v) {
    if (r) r->SetFloat(kShimmer, v);
  };
  // Each loop takes half the time: for one second the glow climbs to 1 in 0.5 s and the Yoyo loop
  // takes it back in the other 0.5 s.
  engine().tweens().To(r, get, set, 1.f, seconds / 2).SetLoops(2, engine::LoopType::Yoyo);
}

engine::Co EvolutionManager::MoveCamera(engine::Vec2 to, float seconds) {
  if (!camera) co_return;
  // The camera must stop following its target first, or the follow would work against the tween.
  // FollowPlayerAgain sets the target back.
  if (auto* cam = camera->GetComponent<engine::Camera>()) cam->target.Reset();
  engine::TweenHandle move = engine().tweens().Move(*camera, to, seconds);
  co_await move;
}

// A larger reference shows more of the world, so closing in takes steps below the normal view.
void EvolutionManager::ZoomPixelPerfect(int stepsFromMain) {
  auto* pp = camera ? camera->GetComponent<engine::PixelPerfectCamera>() : nullptr;
  if (!pp) return;
  const int main = engine::PixelPerfectCamera::ReferenceFor(engine().app().platformType());
  CameraMoves::ZoomCameraPixelPerfect(*pp, main, stepsFromMain);
}

void EvolutionManager::FollowPlayerAgain() {
  auto* cam = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  if (!cam) return;
  cam->target = player;
  cam->SnapToTarget();
}

void EvolutionManager::RaiseStart() {
  GameController* gc = controller ? controller.Get() : GameController::Instance;
  if (gc) gc->events.OnStartEvolution.Invoke();
}

void EvolutionManager::RaiseComplete() {
  GameController* gc = controller ? controller.Get() : GameController::Instance;
  if (gc) gc->events.OnCompleteEvolution.Invoke();
}

engine::Co EvolutionManager::EvolveCo(engine::Ref<EvolutionManager> self, ZephletHandle mon,
                                      Evolution evo) {
  if (!self || !mon || !evo.evolvesInto) co_return;
  // Set before the first wait, so a StartEvolve call during the show is turned down.
  self->evolving_ = true;
  self->evolvingMon_ = mon;
  // Said with the name it had before: "Tindle evolved into Scorrow", not the new name twice.
  const std::string name = mon->GetNickName();
  self->ExclaimOverPlayer();
  self->RaiseStart();
  const engine::Vec2 spot = self->GetSpawnPOS();
  engine::Ref<engine::GameObject> old(
      self->MakeMapObject(mon->Base(), spot + engine::Vec2{0, kMonStart}));
  self->currMon = old;
  co_await self->BringOut(old, spot);
  if (!self) co_return;
  self->ZoomPixelPerfect(-kZoomSteps);
  co_await self->MoveCamera(spot, 1.f);
  co_await self->Say(name + " is evolving");
  co_await self->FadeMaterial(old, kHologram, 1.f, 0.5f);
  co_await engine::WaitRealSeconds(3);
  if (!self) co_return;

  // The species changes while the old picture is fully a hologram, which hides the swap. If the
  // monster has left, only this step is skipped; the rest works from the copied evolution.
  if (Zephlet* m = mon.Get()) m->Evolve(evo);
  engine::GameObject& made = self->MakeMapObject(*evo.evolvesInto, spot);
  // The new form begins as a full hologram too, so it matches the old one, and the later fade to 0
  // reveals it.
  if (auto* ren = made.GetComponent<engine::SpriteRenderer>()) ren->SetFloat(kHologram, 1);
  engine::Ref<engine::GameObject> now(made);
  self->currMon = now;
  engine::TweenHandle grow = self->engine().tweens().Scale(made, 1.f, 0.5f);
  co_await grow;
  if (!self) co_return;
  // The old object goes only once the new one has grown to full size on the same spot, so the
  // place is not empty in between.
  if (old) self->engine().Destroy(*old);
  co_await self->FadeMaterial(now, kHologram, 0.f, 1.f);
  co_await engine::WaitRealSeconds(3);
  if (!self) co_return;
  co_await self->Say(name + " evolved into " + evo.evolvesInto->monName);
  if (!self) co_return;

  if (now) {
    // Rise, shimmer and shrink last 0.5 s each and run together; waiting for the shrink covers all
    // three.
    self->engine().tweens().Move(*now, spot + engine::Vec2{0, kRise}, 0.5f);
    self->Shimmer(*now, 0.5f);
    engine::TweenHandle shrink = self->engine().tweens().Scale(*now, 0.f, 0.5f);
    co_await shrink;
    if (now) self->engine().Destroy(*now);
  }
  if (!self) co_return;
  self->currMon.Reset();
  self->ZoomPixelPerfect(0);
  co_await self->MoveCamera(self->PlayerPos(), 0.5f);
  if (!self) co_return;
  self->FollowPlayerAgain();
  // The flag and the handle are cleared before the event, so a listener already sees IsEvolving as
  // false and can start the next evolution.
  self->evolving_ = false;
  self->evolvingMon_.Reset();
  self->RaiseComplete();
}

}  // namespace game
