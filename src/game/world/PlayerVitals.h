#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameController;
class PlayerController;

// The player's energy at work: spending and restoring it, tiredness on the clock's tick,
// the yawn, the faint before passing out, and the emoji and the sleeping effect above the
// player's head. The value itself is PlayerController::energy.
class PlayerVitals : public engine::Component {
 public:
  static constexpr const char* kTiredEmoji = "emoji_tired";
  static constexpr const char* kExclaimEmoji = "emoji_exclaim";
  static constexpr const char* kSleepZs = "effect_zzz_0";
  static constexpr float kEmojiSeconds = 1.5f;

  engine::Ref<engine::GameObject> emoji;    // the emoji above the head (a child)
  engine::Ref<engine::GameObject> sleepZs;  // shown while asleep

  // Every change of the energy: the new value and whether the bar should glide.
  engine::Event<float, bool> OnEnergyChanged;
  // A spend crossed the tired mark; a yawn began.
  engine::Event<> OnTired;
  engine::Event<> OnYawn;

  // energy = clamp(energy + amt, -10, 100).
  void ModifyEnergy(float amt, bool isSmooth);
  // Tired at 30, the yawn at 10, the pass-out at 0; one spend crossing several marks sets off
  // each once.
  void UseEnergy(int amt);
  void CheckTimeAndEnergy();
  void ResetVitals();
  // Food restores the item's energy (clamped like any change).
  void EatItem(int itemEnergy);
  bool IsTired() const;
  bool IsYawning() const { return yawnCo_.IsRunning(); }

  void ShowEmoji(const std::string& name);
  void ShowEmojiFrames(engine::GameObject& e, const std::string& name);
  void ShowSleepZs(bool shown);
  // The hero's frame of one of its lists (sleep, yawn, death, sitDown, sitSide).
  void ShowHeroFrame(const std::string& list, int index, bool mirrored = false);

  // The faint: death frames, then the fade to black (waited for). A yawn under way gives way.
  engine::Co DeathCo();

 private:
  PlayerController* player() const;
  GameController* controller() const;
  engine::SpriteRenderer* renderer() const;
  void StartYawn();
  engine::Co YawnCo();
  engine::Co EmojiCo();
  void FreezeWalk(bool frozen);

  engine::SeqHandle yawnCo_;
  engine::SeqHandle emojiCo_;
};

}  // namespace game
