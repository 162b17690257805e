/*
 * Scales bars to a share of their maximum and picks colours by whole percentages or condition
 * number, keeping no state.
 */
#include "game/presentation/Bars.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"

namespace game {

namespace {

constexpr int kGreenAbove = 30;
constexpr int kYellowAbove = 10;

}  // namespace

void Bars::UpdateAnyBarHorizontal(engine::GameObject& bar, float curr, float max,
                                  bool changeColor) {
  // A maximum of 0 or less gives an empty bar instead of a division by zero.
  const float x = curr == 0 || max <= 0 ? 0.f : curr / max;
  bar.localScale = engine::Vec2{x, bar.localScale.get().y};
  if (!changeColor) return;
  const engine::Color c = GetHealthColor(static_cast<int>(curr), static_cast<int>(max));
  if (auto* sprite = bar.GetComponent<engine::SpriteRenderer>()) sprite->color = c;
  if (auto* image = bar.GetComponent<engine::UiImage>()) image->color = c;
}

engine::Color Bars::GetHealthColor(int curr, int max) {
  if (max <= 0) return kRed;
  // The wider type keeps curr * 100 from overflowing. The division drops fractions, so 61 of 200
  // is 30 and already yellow.
  const long long p = static_cast<long long>(curr) * 100 / max;
  if (p > kGreenAbove) return kGreen;
  return p > kYellowAbove ? kYellow : kRed;
}

engine::Color Bars::GetStatusColor(int condition) {
  if (condition < 1 || condition > static_cast<int>(kStatusColors.size()))
    return engine::Color::White();
  // Condition numbers start at 1 and the array at 0.
  return kStatusColors[static_cast<size_t>(condition - 1)];
}

}  // namespace game
