/*
 * Splits a damage number into digits and shows them as a row of sprites under one parent object,
 * which rises and is then destroyed. Digits returns the ones first, and Show relies on that order
 * to place them from right to left.
 */
#include "game/battle/DamageText.h"

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

constexpr float kDigitWidth = 0.375f;

}  // namespace

std::vector<int> DamageText::Digits(int damage) {
  // Widened before taking the absolute value, because the lowest int has no positive counterpart
  // in int.
  long long left = std::llabs(static_cast<long long>(damage));
  std::vector<int> out;
  // The body runs once even for 0, which gives one digit. 12345 gives 5, 4, 3, 2 and loses its
  // leading 1.
  do {
    out.push_back(static_cast<int>(left % 10));
    left /= 10;
  } while (left > 0 && static_cast<int>(out.size()) < kMaxDigits);
  return out;
}

void DamageText::Show(engine::Engine& engine, engine::Vec2 unit, int damage) {
  const std::vector<int> digits = Digits(damage);
  engine::GameObject& o = engine.CreateObject("DamageText");
  o.localPosition = unit + engine::Vec2{0, 1};
  // Ones on the right, the number centred over the unit.
  const float half = (static_cast<float>(digits.size()) - 1) * kDigitWidth * 0.5f;
  // Three digits give a half of 0.375, so they sit at 0.375, 0 and -0.375.
  for (size_t i = 0; i < digits.size(); ++i) {
    engine::GameObject& d = o.CreateChild("Digit" + std::to_string(i + 1));
    d.localPosition = {half - static_cast<float>(i) * kDigitWidth, 0};
    auto& ren = d.AddComponent<engine::SpriteRenderer>("ui_digit_" + std::to_string(digits[i]));
    ren.SetSortingLayer("Effects");
  }
  // The callback runs long after this method returns, when the object may already be gone, hence
  // the tested Ref.
  engine::Ref<engine::GameObject> ref(o);
  engine::Engine* e = &engine;
  auto seq = engine.tweens().Sequence();
  seq.Append(engine.tweens().MoveY(o, unit.y + 1 + kRise, kRiseTime));
  seq.AppendCallback([ref, e] {
    if (ref) e->Destroy(*ref);
  });
}

}  // namespace game
