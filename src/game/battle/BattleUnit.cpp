/*
 * Holds one fighter, its figure and its HUD, and turns battle events into tweens on them. Setup or
 * SetFigure has to come before the animations, because it stores the resting place they start from
 * and return to. Animated gates each animation, so an instant or figureless battle passes through
 * the same calls without waiting. The coroutines hold up the turn until their awaited tween or
 * time is over, while the hit flash and the damage number run alongside it.
 */
#include "game/battle/BattleUnit.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/BattleHud.h"
#include "game/battle/DamageText.h"
#include "game/battle/MoveEffect.h"
#include "game/zephlets/MoveBase.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

constexpr float kDashTime = 0.2f;
constexpr float kHitTime = 0.1f;
constexpr float kSink = 0.5f;
constexpr float kHudGrowTime = 0.25f;
// The HUD's resting scale, used with and without animation.
constexpr float kHudScale = 0.9f;
const engine::Color kHitGrey{0.5f, 0.5f, 0.5f, 1.f};

engine::SpriteRenderer* Sprite(const engine::Ref<engine::GameObject>& o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

BattleHud* BattleUnit::Hud() const {
  return hud.Get();
}

// Must be tested before engine or monster is dereferenced; the animations rely on it instead of
// checking each pointer.
bool BattleUnit::Animated() const {
  return !instant && engine && monster;
}

void BattleUnit::Setup(Zephlet& mon, engine::GameObject* object) {
  zephlet_ = mon;
  mon.StatusChanges.Reserve();  // a fighter's first stat change in a later battle stays free
  mon.Base().hasSeen = true;    // the info menu's evolution line shows what was met
  // Comes before the HUD, because Animated needs the figure to be set.
  SetFigure(object);
  if (BattleHud* h = Hud()) {
    h->SetData(mon);
    if (Animated()) {
      h->gameObject().localScale = {0, 0};
      engine->tweens().Scale(h->gameObject(), kHudScale, speedMultiplier * kHudGrowTime);
    } else {
      h->gameObject().localScale = {kHudScale, kHudScale};
    }
  }
}

// Scale and colour are reset because an earlier faint or hit may have left the figure shrunk or
// tinted. Without an object the old originalPos stays.
void BattleUnit::SetFigure(engine::GameObject* object) {
  monster = object ? engine::Ref<engine::GameObject>(*object) : engine::Ref<engine::GameObject>();
  if (!object) return;
  originalPos = object->localPosition;
  object->localScale = {1, 1};
  if (auto* ren = object->GetComponent<engine::SpriteRenderer>())
    ren->color = engine::Color::White();
  // Made at the first battle and kept: later battles reuse them.
  if (Animated()) {
    DamageText::Prepare(damageTexts_, *engine);
    MoveEffect::Prepare(*engine, moveEffect_);
  }
}

void BattleUnit::ClearHud() {
  if (BattleHud* h = Hud()) {
    h->ClearData();
    h->ClearHud();
  }
}

void BattleUnit::Clear() {
  ClearHud();
  zephlet_.Reset();
  monster.Reset();
}

// Does nothing for moves that are not made towards the target. The two legs of 0.2 s make a wait
// of 0.4 s, and the last one ends at originalPos, so repeated hits do not make the figure drift.
engine::Co BattleUnit::PlayAttackAnimation(engine::Vec2 direction, const MoveBase& move) {
  if (!Animated() || !move.moveTowardsTarget) co_return;
  engine::GameObject& o = *monster;
  auto seq = engine->tweens().Sequence();
  seq.Append(engine->tweens().MoveLocal(o, originalPos + direction * 0.5f, kDashTime));
  seq.Append(engine->tweens().MoveLocal(o, originalPos, kDashTime));
  co_await engine::WaitSeconds(kDashTime * 2);
}

engine::Co BattleUnit::PlayMoveEffect(const BattleUnit& target, const MoveBase& move) {
  if (!Animated()) co_return;
  // A target without a figure is aimed at by its stored place.
  const engine::Vec2 to = target.monster ? target.monster->Position() : target.originalPos;
  co_await MoveEffect::Play(*engine, moveEffect_, move, monster->Position(), to, speedMultiplier);
}

void BattleUnit::ShowDamage(int damage) {
  if (Animated()) DamageText::Show(damageTexts_, *engine, monster->Position(), damage);
}

// Tints the figure grey and back to white, 0.1 s each way, without holding up the caller.
void BattleUnit::PlayHitAnimation() {
  engine::SpriteRenderer* ren = Sprite(monster);
  if (!Animated() || !ren) return;
  engine::Ref<engine::SpriteRenderer> r(*ren);
  // A tween ends before its target goes, so the bare pointer is safe and fits inside the
  // function objects (no allocation).
  auto get = [ren] { return ren->color; };
  auto set = [ren](engine::Color c) { ren->color = c; };
  auto seq = engine->tweens().Sequence();
  seq.Append(engine->tweens().To(r, get, set, kHitGrey, kHitTime));
  seq.Append(engine->tweens().To(r, get, set, engine::Color::White(), kHitTime));
}

// Sinks and shrinks the figure together; the caller waits for the shrinking. It ends at scale 0,
// which SetFigure undoes for the next fighter.
engine::Co BattleUnit::PlayFaintAnimation() {
  if (!Animated()) co_return;
  engine::GameObject& o = *monster;
  engine->tweens().MoveLocalY(o, originalPos.y - kSink, speedMultiplier * 0.5f);
  engine::TweenHandle shrink = engine->tweens().Scale(o, 0.f, 0.5f);
  co_await shrink;
}

engine::Co BattleUnit::PlayRecallAnimation() {
  if (!Animated()) co_return;
  if (BattleHud* h = Hud()) engine->tweens().Scale(h->gameObject(), 0.f, speedMultiplier * 0.25f);
  engine::GameObject& o = *monster;
  // Measured from where the figure is now, unlike the faint and the capture, which start from
  // originalPos.
  engine->tweens().MoveLocalY(o, o.localPosition.y + kSink, speedMultiplier * 0.5f);
  engine::TweenHandle shrink = engine->tweens().Scale(o, 0.f, 0.5f);
  co_await shrink;
}

engine::Co BattleUnit::PlayCaptureAnimation() {
  if (!Animated()) co_return;
  engine::GameObject& o = *monster;
  engine->tweens().MoveLocalY(o, originalPos.y + kSink, speedMultiplier * 0.5f);
  engine::TweenHandle shrink = engine->tweens().Scale(o, 0.3f, speedMultiplier * 0.5f);
  co_await shrink;
  // The figure shrinks only to 0.3 and would stay in sight, so it is switched off.
  o.SetActive(false);
}

}  // namespace game
