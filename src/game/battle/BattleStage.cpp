/*
 * Shows a battle on the map: it picks where the fighters stand, brings them in, moves the camera
 * and clears up afterwards. A typical path runs from a free spot to MakeMonObject, then ThrowIn or
 * WalkTo, and later Recall followed by PutAway. Fighters and effects come from pools in which an
 * inactive object is a free one, so hiding an object is what gives it back. The coroutines test
 * their Refs again after waiting, because an object can disappear meanwhile. speedMultiplier
 * scales most durations, and a smaller value is faster.
 */
#include "game/battle/BattleStage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tiles/Tilemap.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/MapMonster.h"
#include "game/core/Directions.h"
#include "game/core/MatEffect.h"
#include "game/presentation/CameraMoves.h"
#include "game/presentation/EmojiPool.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/Pathfinding.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

// Taken off y for the fighters of both sides, so two that share a row stay at equal height.
constexpr float kLowered = 0.01f;
constexpr float kCardHeight = 1.f;
constexpr float kCameraRight = 0.5f;
constexpr float kRecallRise = 0.5f;
constexpr float kSameTile = 0.5f;

// Every cell of the square round the player fits: no list of spots allocates.
struct Spots {
  // With kMaxDistance = 4 this is 9 * 9 = 81, the number of cells FindWildSpot visits. push_back
  // does not check bounds, so a wider search needs a larger array.
  static constexpr int kMost =
      (2 * BattleStage::kMaxDistance + 1) * (2 * BattleStage::kMaxDistance + 1);
  std::array<engine::Vec2, kMost> at{};
  int count = 0;
  void push_back(engine::Vec2 p) { at[static_cast<size_t>(count++)] = p; }
  bool empty() const { return count == 0; }
  engine::Vec2 front() const { return at[0]; }
};

// The list must not be empty. The index comes straight from Range, which relies on its upper bound
// being exclusive.
engine::Vec2 Pick(const Spots& from, engine::Random& random) {
  return from.at[static_cast<size_t>(random.Range(0, from.count))];
}

}  // namespace

engine::Vec2 BattleStage::PlayerPos() const {
  // Without a player the origin stands in, so the callers need no test of their own.
  return player ? player->Position() : engine::Vec2{};
}

void BattleStage::FacePlayer(engine::Vec2 towards) {
  CharacterAnimator* anim = player ? player->GetComponent<CharacterAnimator>() : nullptr;
  if (anim) anim->SetFacingDirection(Helpers::GetFacingDirection(PlayerPos(), towards));
}

engine::Vec2 BattleStage::PlayerMonSpot(FacingDirection enemyDir) const {
  const engine::Vec2 at = PlayerPos();
  engine::Vec2 spot = at + Helpers::GetPosFacingDirection(enemyDir, 1);
  if (enemyDir == FacingDirection::Up) {
    const engine::Vec2 right = at + Helpers::GetPosFacingDirection(FacingDirection::Right, 1);
    const engine::Vec2 left = at + Helpers::GetPosFacingDirection(FacingDirection::Left, 1);
    // The right side is preferred and is also the fallback: a blocked right with a free left gives
    // left, and both blocked gives right. The other directions take the tile in front without
    // testing it.
    spot = SpotFree(right, at) || !SpotFree(left, at) ? right : left;
  }
  spot.y -= kLowered;
  return spot;
}

bool BattleStage::SpotFree(engine::Vec2 p, engine::Vec2 from) const {
  const GameLayers* layers = GameLayers::i;
  // Without the layer table nothing can be tested, so each spot counts as free.
  if (!layers) return true;
  engine::PhysicsWorld& physics = engine().physics();
  // The player is a blocker for the circle but is left out of the ray below, which starts at the
  // player's own position and could otherwise hit that collider at once. Water is in neither mask,
  // so it does not rule out a spot by itself.
  const engine::LayerMask blockers =
      layers->solidObjectsLayer | layers->interactableLayer | layers->playerLayer;
  if (physics.OverlapCircle(p, kClearRadius, blockers)) return false;
  // An object tile blocks its cell whether or not it has a collider.
  if (objectMap && objectMap->HasTile(objectMap->WorldToCell(p))) return false;
  const engine::Vec2 d = p - from;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y);
  // The way must be clear as well as the spot: a free tile behind a wall is refused. The direction
  // is not normalised, so the length is passed separately.
  return !physics.Raycast(from, d, dist, layers->solidObjectsLayer | layers->interactableLayer);
}

std::optional<engine::Vec2> BattleStage::FindWildSpot() const {
  const engine::Vec2 at = PlayerPos();
  Spots all, row, column, above;
  for (int i = -kMaxDistance; i <= kMaxDistance; ++i) {
    for (int j = -kMaxDistance; j <= kMaxDistance; ++j) {
      const float dist = std::sqrt(static_cast<float>(i * i + j * j));
      // This keeps a ring round the player, both limits included: (3, 0), (4, 0) and (3, 2) at
      // about 3.6 pass, while (2, 2) at about 2.8 and (3, 3) at about 4.2 do not.
      if (dist < kMinDistance || dist > kMaxDistance) continue;
      const engine::Vec2 p = at + engine::Vec2{static_cast<float>(i), static_cast<float>(j)};
      if (!SpotFree(p, at)) continue;
      all.push_back(p);
      if (j == 0) row.push_back(p);
      if (i == 0) column.push_back(p);
      // Of the cells one row up only those three columns away are in the ring, since (4, 1) is
      // already about 4.1 away.
      if (j == 1) above.push_back(p);
    }
  }
  if (all.empty()) return std::nullopt;
  engine::Random& random = engine().random();
  // The player's own row comes first, then the column, then the row above, with a random choice
  // inside the group. The last resort makes no draw: it takes the first spot found, the one
  // furthest left and, within that column, lowest. With only (-3, 2) and (3, -2) free it is (-3,
  // 2).
  engine::Vec2 spot = !row.empty()      ? Pick(row, random)
                      : !column.empty() ? Pick(column, random)
                      : !above.empty()  ? Pick(above, random)
                                        : all.front();
  spot.y -= kLowered;
  return spot;
}

engine::GameObject* BattleStage::IdleFighter() {
  // Destroyed fighters are dropped first, because the loop below dereferences each remaining Ref.
  std::erase_if(fighters_, [](const auto& f) { return !f; });
  for (auto& f : fighters_)
    if (!f->activeSelf()) return f.Get();
  return nullptr;
}

bool BattleStage::IsFighter(const engine::GameObject& o) const {
  for (const auto& f : fighters_)
    if (f.Get() == &o) return true;
  return false;
}

engine::GameObject& BattleStage::MakeMonObject(const Zephlet& mon, engine::Vec2 at,
                                               engine::Vec2 towards, bool thrown) {
  engine::GameObject* o = IdleFighter();
  if (o) {
    // A reused fighter may come from Recall, which leaves it at scale 0, so its transform is reset
    // here. Colour and material values were already reset by PutAway.
    MapMonster::Reskin(*o, mon.Base());
    o->localScale = {1, 1};
    o->rotation = 0;
    o->SetActive(true);
  } else {
    o = &engine().CreateObject("BattleMon");
    MapMonster::Build(*o, mon.Base());
    // Being in this list is what later makes PutAway hide the object instead of destroying it.
    fighters_.emplace_back(*o);
  }
  o->localPosition = at;
  if (auto* monster = o->GetComponent<MapMonster>())
    monster->Face(Helpers::GetFacingDirection(at, towards));
  // Scale 0 keeps the monster invisible while the card flies; ThrowIn grows it back to 1.
  if (thrown) o->localScale = {0, 0};
  return *o;
}

void BattleStage::PutAway(engine::GameObject& mon) {
  if (!IsFighter(mon)) {
    engine().Destroy(mon);
    return;
  }
  engine::TweenManager& tweens = engine().tweens();
  // Running tweens are stopped before the reset, or they would go on changing the object after it.
  // The renderer needs its own call because Recall's shine is a tween on the renderer, not on the
  // object.
  tweens.KillTarget(&mon);
  if (auto* ren = mon.GetComponent<engine::SpriteRenderer>()) {
    tweens.KillTarget(ren);
    ren->color = engine::Color::White();
    // Zeroing the material values keeps a shine that was cut short from showing on the next
    // monster that uses this object.
    for (int i = 0; i < ren->materialFloatCount(); ++i)
      ren->SetFloat(ren->materialFloats()[i].name, 0);
  }
  mon.SetActive(false);
}

engine::GameObject& BattleStage::ShowEffect(std::string_view sprite, engine::Vec2 at) {
  std::erase_if(effects_, [](const auto& e) { return !e; });
  engine::GameObject* effect = nullptr;
  // Only the first hidden effect is taken; one still on screen is never reused.
  for (auto& e : effects_)
    if (!effect && !e->activeSelf()) effect = e.Get();
  if (!effect) {
    effect = &engine().CreateObject("Effect");
    effect->AddComponent<engine::SpriteRenderer>(std::string(sprite)).SetSortingLayer("Effects");
    effects_.emplace_back(*effect);
  }
  effect->localPosition = at;
  // A used effect comes back at its last size, 1.6 after a puff or 0 after a card has shrunk, so
  // the scale is set again.
  effect->localScale = {1, 1};
  if (auto* ren = effect->GetComponent<engine::SpriteRenderer>()) ren->SetSprite(sprite);
  effect->SetActive(true);
  return *effect;
}

void BattleStage::HideEffect(engine::Ref<engine::GameObject> effect) {
  if (!effect) return;
  // The tween is stopped first, so that it cannot resize or move the object once it serves as
  // another effect. An empty Ref is accepted, which lets RemoveCard be called with no card out.
  engine().tweens().KillTarget(effect.Get());
  effect->SetActive(false);
}

engine::Co BattleStage::Exclaim(engine::Vec2 over) {
  EmojiPool::On(gameObject()).SpawnEmoji(over, "emoji_exclaim", speedMultiplier);
  co_await engine::WaitRealSeconds(speedMultiplier);
}

void BattleStage::Puff(engine::Vec2 at) {
  engine::Ref<engine::GameObject> puff(ShowEffect("dust_0", at));
  // The sequence runs by itself and the caller does not wait for it.
  if (!StartCo(PuffCo(puff))) HideEffect(puff);  // a hidden stage starts nothing
}

// The stage's own sequence: it ends with the stage, and its frame comes from the pool.
engine::Co BattleStage::PuffCo(engine::Ref<engine::GameObject> puff) {
  engine::TweenHandle grow = engine().tweens().Scale(*puff, 1.6f, 0.3f);
  co_await grow;
  HideEffect(puff);
}

engine::Co BattleStage::CardThrow(engine::Vec2 from, engine::Vec2 to) {
  // A card still out is given back first; otherwise overwriting card_ would lose track of it and
  // leave it on screen. After the jump the card stays visible until RemoveCard.
  RemoveCard();
  engine::GameObject& card = ShowEffect("card_throw_0", from);
  card_ = engine::Ref<engine::GameObject>(card);
  engine::TweenHandle jump = engine().tweens().Jump(card, to + engine::Vec2{0, kCardHeight}, 1.f, 1,
                                                    speedMultiplier * 0.5f);
  co_await jump;
}

void BattleStage::RemoveCard() {
  HideEffect(card_);
  card_.Reset();
}

engine::Co BattleStage::ThrowIn(engine::Ref<engine::GameObject> mon, engine::Vec2 from,
                                engine::Vec2 spot) {
  co_await CardThrow(from, spot);
  if (!mon) co_return;
  // Growing and moving take the same time, so waiting for the move covers both. At multiplier 1
  // the whole entry lasts about 2 seconds, four steps of 0.5: the card's jump, this move, the
  // pause and the card's shrinking.
  engine().tweens().Scale(*mon, 1.f, speedMultiplier * 0.5f);
  engine::TweenHandle move = engine().tweens().Move(*mon, spot, speedMultiplier * 0.5f);
  co_await move;
  co_await engine::WaitRealSeconds(speedMultiplier * 0.5f);
  // The card may have been removed during the waits, and the tween needs a live object.
  if (card_) {
    engine::TweenHandle shrink = engine().tweens().Scale(*card_, 0.f, speedMultiplier * 0.5f);
    co_await shrink;
  }
  RemoveCard();
}

// The corners of a grid path around walls, water and the player, bounded to the ground
// around both ends; with no path the follower walks straight there.
std::vector<engine::Vec2> BattleStage::WalkLegs(engine::Vec2 from, engine::Vec2 spot) {
  using Cell = Pathfinding::Cell;
  const Cell a = Pathfinding::CellOf(from);
  const Cell b = Pathfinding::CellOf(spot);
  // The search area is the box round both ends plus 6 cells on each side. From cell (2, 3) to (5,
  // 1), low is (-4, -5) and size is 16 by 15, so x runs from -4 to 11; the + 1 counts both end
  // cells.
  const Cell low{std::min(a.x, b.x) - kWalkMargin, std::min(a.y, b.y) - kWalkMargin};
  const Cell size{std::abs(a.x - b.x) + 2 * kWalkMargin + 1,
                  std::abs(a.y - b.y) + 2 * kWalkMargin + 1};
  engine::LayerMask mask;
  if (GameLayers::i) mask = GameLayers::i->solidObjectsLayer | GameLayers::i->waterLayer;
  const Cell player = Pathfinding::CellOf(PlayerPos());
  Pathfinding::Passable free = Pathfinding::FreeOf(engine().physics(), mask);
  // The mask does not include the player's layer, so the player's cell is excluded by comparison.
  paths_.Reset({low, size}, [free, player](Cell c) { return !(c == player) && free(c); });
  std::vector<engine::Vec2> legs;
  if (!paths_.FindPath(a, b, pathCells_)) {
    legs.push_back(spot);
    return legs;
  }
  Pathfinding::Corners(pathCells_, cornerCells_);
  for (Cell c : cornerCells_)
    legs.push_back({static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f});
  // Corners are cell centres, but the spot is slightly lowered, so the last leg is replaced by the
  // exact target.
  if (!legs.empty()) legs.back() = spot;
  return legs;
}

engine::Co BattleStage::WalkTo(engine::Ref<engine::GameObject> mon, engine::Vec2 spot,
                               engine::Vec2 towards) {
  if (!mon) co_return;
  const std::vector<engine::Vec2> legs = WalkLegs(mon->Position(), spot);
  // No temporaries holding Refs inside co_await expressions: clang 14 destroys them twice.
  engine::Ref<Character> walker;
  float speed = 0;
  if (auto* found = mon->GetComponent<Character>()) {
    walker = engine::Ref<Character>(*found);
    // Walking has a speed rather than a duration, hence the division: a speed of 4 at multiplier
    // 0.5 becomes 8. The floor of 0.01 prevents a division by zero.
    speed = found->origMoveSpeed / std::max(speedMultiplier, 0.01f);
  }
  for (size_t k = 0; k < legs.size(); ++k) {
    // A figure without a Character stops here at once and is simply placed on the spot below.
    if (!mon || !walker) break;
    if (mon->Position() == legs[k]) continue;
    walker->MoveFreely(legs[k], speed, /*stopShortOfPlayer=*/false);
    // A walker that vanishes also ends the wait, which would otherwise never finish.
    auto arrived = [walker] { return !walker || !walker->isMoving; };
    co_await engine::WaitUntil(arrived);
  }
  if (!mon) co_return;
  // This gives the exact end position, even if the walk broke off early.
  mon->localPosition = spot;
  if (auto* figure = mon->GetComponent<MapMonster>())
    figure->Face(Helpers::GetFacingDirection(spot, towards));
}

engine::Co BattleStage::Recall(engine::Ref<engine::GameObject> mon) {
  if (!mon) co_return;
  const float seconds = speedMultiplier * 0.5f;
  if (auto* ren = mon->GetComponent<engine::SpriteRenderer>()) {
    engine::Ref<engine::SpriteRenderer> r(*ren);
    const char* shine = MatEffectName(MatEffect::Shine);
    auto get = [r, shine] { return r ? r->GetFloat(shine) : 0.f; };
    auto set = [r, shine](float v) {
      if (r) r->SetFloat(shine, v);
    };
    // Two yoyo loops go up and back: at multiplier 1 the shine rises for 0.25 s and fades for 0.25
    // s, matching the 0.5 s of the rise and the shrinking.
    engine().tweens().To(r, get, set, 1.f, seconds / 2).SetLoops(2, engine::LoopType::Yoyo);
  }
  engine().tweens().MoveY(*mon, mon->localPosition.y + kRecallRise, seconds);
  engine::TweenHandle shrink = engine().tweens().Scale(*mon, 0.f, seconds);
  // The monster ends at scale 0 but is still active, so it is not free for reuse until PutAway
  // hides it.
  co_await shrink;
}

engine::Co BattleStage::FocusCamera(engine::Vec2 a, engine::Vec2 b) {
  if (!camera) co_return;
  // The camera stops following before it is moved, so that the follow target does not compete with
  // the move.
  if (auto* cam = camera->GetComponent<engine::Camera>()) cam->target.Reset();
  // The midpoint is shifted half a unit right: fighters at (2, 4) and (6, 4) put the camera at
  // (4.5, 4).
  const engine::Vec2 mid{(a.x + b.x) * 0.5f + kCameraRight, (a.y + b.y) * 0.5f};
  co_await CameraMoves::MoveCamera(camera, mid, speedMultiplier);
  Zoom(-1);  // one step closer: a smaller reference shows less of the world
}

engine::Co BattleStage::ReturnCamera() {
  if (!camera) co_return;
  Zoom(0);
  // The way back takes a fixed 0.5 and does not depend on the battle speed.
  co_await CameraMoves::MoveCamera(camera, PlayerPos(), 0.5f);
  if (auto* cam = camera->GetComponent<engine::Camera>()) {
    // Following resumes only after the move, and the snap removes any gap left if the player has
    // moved since PlayerPos was read.
    cam->target = player;
    cam->SnapToTarget();
  }
}

void BattleStage::Zoom(int stepsFromMain) {
  auto* pp = camera ? camera->GetComponent<engine::PixelPerfectCamera>() : nullptr;
  if (!pp) return;
  // Steps count from the platform's reference and not from the present zoom, so Zoom(0) restores
  // the normal view whatever came before.
  const int main = engine::PixelPerfectCamera::ReferenceFor(engine().app().platformType());
  CameraMoves::ZoomCameraPixelPerfect(*pp, main, stepsFromMain);
}

}  // namespace game
