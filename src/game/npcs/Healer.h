#pragma once

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"

namespace game {

class NPC;

// Heals the whole party behind a short fade; the fade always clears again, however the talk
// ends, so the screen is never left black.
class Healer : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kDeviceChecks = 3;
  static constexpr const char* kAsk = "Your monsters look tired! Can I heal them?";
  static constexpr const char* kComeBack = "Ok well come back anytime!";
  static constexpr const char* kHealed = "Your zephlets should be fully healed now!";
  static constexpr const char* kLookFine = "You look fine silly";
  static constexpr const char* kSeeYou = "Ok well see you around!";

  engine::Co Heal(NPC& npc);
};

}  // namespace game
