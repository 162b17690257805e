#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A frame loop driven by its owner's frame update (the walking loops). An empty frame list
// shows nothing and never advances.
class SpriteAnimator {
 public:
  SpriteAnimator() = default;
  SpriteAnimator(std::vector<std::string> frames, engine::SpriteRenderer* renderer, float frameRate,
                 engine::SpriteRenderer* reflection = nullptr);

  std::vector<std::string> frames;
  float frameRate = 0.16f;
  int currFrame = 0;
  float timer = 0;
  bool isPlayer = false;

  void Start();
  void SetStartFrame();
  void HandleUpdate(float deltaTime);
  // Alternates frame 0 and frame 2 (the last frame when there are fewer than three).
  void HandleIdleUpdate(float deltaTime);
  void SetReflection(const std::string& frame);

  engine::SpriteRenderer* renderer() const { return spriteRen_.Get(); }

 private:
  void Show(int index);
  bool Tick(float deltaTime);

  engine::Ref<engine::SpriteRenderer> spriteRen_;
  engine::Ref<engine::SpriteRenderer> shadowRen_;
};

}  // namespace game
