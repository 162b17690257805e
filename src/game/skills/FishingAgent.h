#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class FishingGame;

// The tester's --fishing-agent: answers the fishing prompts once a frame through the game's
// own controls. "reel" picks the first bait, waits for the bite, reels while the fish rests,
// lets go while it pulls and steers the float back into line; "early" pulls before the bite.
class FishingAgent : public engine::Component {
 public:
  static constexpr float kSteerAt = 0.3f;  // steer back once the float is this far across

  engine::Ref<FishingGame> game;
  bool early = false;

  void Update() override;

 private:
  void ChooseBait();
  void Reel();
};

}  // namespace game
