#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/battle/DamageText.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class BattleHud;
class MoveBase;
class Zephlet;

// One side of a battle: the fighting monster, its object on the map and its HUD. Without an
// object (headless battles) the animations do nothing.
class BattleUnit {
 public:
  bool isPlayerUnit = false;
  engine::Engine* engine = nullptr;
  engine::Ref<engine::GameObject> monster;
  engine::Ref<BattleHud> hud;
  engine::Vec2 originalPos;
  float speedMultiplier = 1;
  bool instant = false;

  bool IsPlayerUnit() const { return isPlayerUnit; }
  Zephlet* zephlet() const { return zephlet_.Get(); }
  BattleHud* Hud() const;

  void Setup(Zephlet& mon, engine::GameObject* object);
  // The figure on the field, its panel left as it is (set up before the figure came out).
  void SetFigure(engine::GameObject* object);
  void ClearHud();
  // The user dashes half a tile towards the target and back.
  engine::Co PlayAttackAnimation(engine::Vec2 direction, const MoveBase& move);
  // The move's picture, from this unit to the target (or on this unit for a move on itself).
  engine::Co PlayMoveEffect(const BattleUnit& target, const MoveBase& move);
  void PlayHitAnimation();
  void ShowDamage(int damage);
  engine::Co PlayFaintAnimation();
  engine::Co PlayRecallAnimation();
  engine::Co PlayCaptureAnimation();
  void Clear();

 private:
  // Kept from battle to battle: the hits of later battles reuse them.
  DamageText::Pool damageTexts_;
  engine::Ref<engine::GameObject> moveEffect_;  // shown by each move of this side
  bool Animated() const;
  ZephletHandle zephlet_;
};

}  // namespace game
