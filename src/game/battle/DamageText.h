#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
}

namespace game {

// The number that rises over a monster hit for damage, drawn with the shared digit pictures.
// Each text is kept once it has risen and hidden, and shown again for a later hit, so a
// battle's hits build nothing.
class DamageText : public engine::Component {
 public:
  using Pool = std::vector<engine::Ref<DamageText>>;
  static constexpr int kMadeFirst = 4;

  static constexpr int kMaxDigits = 4;
  static constexpr float kRise = 0.5f;
  static constexpr float kRiseTime = 0.5f;

  // The damage's decimal digits, ones first, at most four (a larger number keeps its last
  // four); 0 is a single 0.
  static std::vector<int> Digits(int damage);
  // Shown 1 above `unit`, rising to 1.5 above it and then hidden; an idle text of the pool
  // shows it, or a new one joins the pool.
  static void Show(Pool& pool, engine::Engine& engine, engine::Vec2 unit, int damage);
  static void Prepare(Pool& pool, engine::Engine& engine);

  void Update() override;

 private:
  static DamageText& Idle(Pool& pool, engine::Engine& engine);
  void Start(engine::Vec2 unit, int damage);

  float startY_ = 0;
  float elapsed_ = 0;
};

}  // namespace game
