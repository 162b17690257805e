/*
 * Shows a hit's damage as digit sprites that rise and then vanish, reusing hidden objects from a
 * pool the caller holds. Show gets an inactive text from Idle and hands it to Start, which lays
 * out the digits and activates it. Update then lifts it frame by frame and deactivates it, which
 * makes it free for a later hit. The active flag alone marks a text as in use.
 */
#include "game/battle/DamageText.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"

namespace game {

namespace {

constexpr float kDigitWidth = 0.375f;
constexpr const char* kDigitSprites[] = {"ui_digit_0", "ui_digit_1", "ui_digit_2", "ui_digit_3",
                                         "ui_digit_4", "ui_digit_5", "ui_digit_6", "ui_digit_7",
                                         "ui_digit_8", "ui_digit_9"};

// Ones first, as Digits gives them, without a list of its own.
int FillDigits(int damage, std::array<int, DamageText::kMaxDigits>& out) {
  // Widened before the sign is dropped, because the lowest int has no positive counterpart in an
  // int. -37 shows as 37.
  long long left = std::llabs(static_cast<long long>(damage));
  int n = 0;
  // The body runs before the test so that 0 still yields one digit. 305 gives 5, 0, 3; 12345 stops
  // at the limit with 5, 4, 3, 2.
  do {
    out[static_cast<size_t>(n++)] = static_cast<int>(left % 10);
    left /= 10;
  } while (left > 0 && n < DamageText::kMaxDigits);
  return n;
}

}  // namespace

std::vector<int> DamageText::Digits(int damage) {
  std::array<int, kMaxDigits> digits{};
  const int n = FillDigits(damage, digits);
  return {digits.begin(), digits.begin() + n};
}

DamageText& DamageText::Idle(Pool& pool, engine::Engine& engine) {
  for (auto& text : pool)
    if (text && !text->gameObject().activeSelf()) return *text;
  engine::GameObject& o = engine.CreateObject("DamageText");
  // Children are made ones first: Start matches child index to digit index, so this order must
  // stay.
  for (int i = 0; i < kMaxDigits; ++i) {
    engine::GameObject& d = o.CreateChild("Digit" + std::to_string(i + 1));
    d.AddComponent<engine::SpriteRenderer>(kDigitSprites[0]).SetSortingLayer("Effects");
  }
  DamageText& made = o.AddComponent<DamageText>();
  // A text lost with its scene leaves a dead entry: the new one takes its place.
  for (auto& text : pool)
    if (!text) {
      text = engine::Ref<DamageText>(made);
      return made;
    }
  // The returned reference is to the component, not to the pool's entry, so growth of the vector
  // leaves it valid.
  pool.emplace_back(made);
  return made;
}

// A few made hidden at the unit's first battle: a many-hit move later makes none.
void DamageText::Prepare(Pool& pool, engine::Engine& engine) {
  if (!pool.empty()) return;
  for (int i = 0; i < kMadeFirst; ++i) Idle(pool, engine).gameObject().SetActive(false);
}

void DamageText::Show(Pool& pool, engine::Engine& engine, engine::Vec2 unit, int damage) {
  Idle(pool, engine).Start(unit, damage);
}

void DamageText::Start(engine::Vec2 unit, int damage) {
  std::array<int, kMaxDigits> digits{};
  const int n = FillDigits(damage, digits);
  engine::GameObject& o = gameObject();
  o.localPosition = unit + engine::Vec2{0, 1};
  // Update computes the height from this fixed base instead of adding to the last position, so
  // uneven frames cannot make it drift.
  startY_ = o.localPosition.y;
  elapsed_ = 0;
  // Ones on the right, the number centred over the unit.
  const float half = (static_cast<float>(n) - 1) * kDigitWidth * 0.5f;
  const auto& children = o.children();
  for (int i = 0; i < kMaxDigits && i < static_cast<int>(children.size()); ++i) {
    engine::GameObject& d = *children[static_cast<size_t>(i)];
    const bool shown = i < n;
    // Set both ways, since a reused text may still show more or fewer digits from its last number.
    d.SetActive(shown);
    if (!shown) continue;
    d.localPosition = {half - static_cast<float>(i) * kDigitWidth, 0};
    if (auto* ren = d.GetComponent<engine::SpriteRenderer>())
      ren->SetSprite(kDigitSprites[digits[static_cast<size_t>(i)]]);
  }
  o.SetActive(true);
}

void DamageText::Update() {
  elapsed_ += engine().time().deltaTime;
  // Held at 1 so that a long frame cannot carry the text past its top; reaching 1 is also what
  // hides it below.
  const float t = elapsed_ >= kRiseTime ? 1.f : elapsed_ / kRiseTime;
  engine::GameObject& o = gameObject();
  o.localPosition = {o.localPosition.get().x,
                     startY_ + kRise * engine::Evaluate(engine::Ease::OutQuad, t)};
  if (t >= 1.f) gameObject().SetActive(false);
}

}  // namespace game
