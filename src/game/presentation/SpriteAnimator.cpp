/*
 * Advances a list of sprite names by time passed in from outside. HandleUpdate and
 * HandleIdleUpdate share Tick as their clock and Show as their output, which writes the same frame
 * to the main renderer and, if there is one, the reflection.
 */
#include "game/presentation/SpriteAnimator.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

SpriteAnimator::SpriteAnimator(std::vector<std::string> frames_, engine::SpriteRenderer* renderer,
                               float frameRate_, engine::SpriteRenderer* reflection)
    : frames(std::move(frames_)),
      frameRate(frameRate_),
      spriteRen_(renderer),
      shadowRen_(reflection) {}

void SpriteAnimator::Show(int index) {
  if (index < 0 || index >= static_cast<int>(frames.size())) return;
  if (auto* ren = spriteRen_.Get()) ren->SetSprite(frames[static_cast<size_t>(index)]);
  SetReflection(frames[static_cast<size_t>(index)]);
}

void SpriteAnimator::Start() {
  currFrame = 0;
  timer = 0;
  Show(0);
}

void SpriteAnimator::SetStartFrame() {
  if (frames.empty()) return;
  // currFrame, timer and reflection stay as they are, unlike in Start.
  if (auto* ren = spriteRen_.Get()) ren->SetSprite(frames.front());
}

bool SpriteAnimator::Tick(float deltaTime) {
  if (frames.empty()) return false;
  timer += deltaTime;
  // At 0.16 with calls of 0.05 the fourth call (0.2) ticks; the excess is dropped, so one call
  // moves at most one frame.
  if (timer <= frameRate) return false;
  timer = 0;
  return true;
}

void SpriteAnimator::HandleUpdate(float deltaTime) {
  if (!Tick(deltaTime)) return;
  // Tick is false for an empty list, which keeps this from dividing by zero.
  currFrame = (currFrame + 1) % static_cast<int>(frames.size());
  Show(currFrame);
}

void SpriteAnimator::HandleIdleUpdate(float deltaTime) {
  if (!Tick(deltaTime)) return;
  const int count = static_cast<int>(frames.size());
  const int other = count >= 3 ? 2 : count - 1;
  currFrame = currFrame == 0 ? other : 0;
  Show(currFrame);
}

void SpriteAnimator::SetReflection(const std::string& frame) {
  if (auto* shadow = shadowRen_.Get()) shadow->SetSprite(frame);
}

}  // namespace game
