#pragma once

#include <string>

namespace engine {
class AudioSystem;
}

namespace game {

struct GameHooks;

// LATER(audio): the clock's sounds and the day and night music straight over the engine's
// mixer, for as long as there is no audio manager: the morning and lamp sounds of the sound list,
// and the town's day theme or the night theme by the hour.
class CoreAudio {
 public:
  static constexpr const char* kMorningClip = "rooster";
  static constexpr const char* kLampsClip = "lamps_on";
  static constexpr const char* kDayMusic = "music_town_day";
  static constexpr const char* kNightMusic = "music_night";

  explicit CoreAudio(engine::AudioSystem& audio) : audio_(audio) {}

  // Fills the audio hooks that are still unset; the object must outlive them.
  void Install(GameHooks& hooks);

  void PlaySound(int index);
  void ChangeMainThemeByTime(int hour);
  // A battle brings its own music: the theme waits, paused, and carries on after.
  void PauseForBattle();
  void ResumeAfterBattle();
  const std::string& currentMusic() const { return music_; }

 private:
  engine::AudioSystem& audio_;
  std::string music_;
  int musicVoice_ = 0;
};

}  // namespace game
