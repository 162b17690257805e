#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "game/audio/SoundLists.h"

namespace engine {
class AudioSource;
class AudioSystem;
class PlainStore;
}  // namespace engine

namespace game {

// The game's music and one-shot sounds over the engine's mixer ("Master", "Music", "SFX" in
// dB): one music source whose changes fade the "Music" group down and up a decibel a frame,
// the playing music's night layer, two alternating one-shot sources, and the player's sound
// switch. Settings are read from the plain store when a fade starts, never per frame.
class AudioManager : public engine::Component {
 public:
  static AudioManager* am;

  static constexpr float kSwitchLevel = -40;  // dB the music is lowered to for a change
  static constexpr float kIndoorDrop = 10;    // dB below the setting indoors
  static constexpr float kSilence = -80;
  static constexpr float kMainOutTime = 3;  // seconds a day theme takes to fade at night
  static constexpr float kLayerInTime = 1;  // seconds either layer takes to come in
  static constexpr int kMainTheme = 0;      // musics[0], whose night layer is nightTheme

  SoundLists lists;
  engine::Ref<engine::AudioSource> audioSource;  // music
  engine::Ref<engine::AudioSource> soundSource;
  engine::Ref<engine::AudioSource> soundSource2;
  engine::Ref<engine::AudioSource> nightSource;  // the music's night layer
  engine::PlainStore* settings = nullptr;        // unset: the settings' defaults
  int currMusic = -1;  // index in lists.musics of the music playing, -1 when not listed
  int prevMusic = -1;
  std::string prevMusicPlaying;  // the clip to return to after a battle
  engine::SeqHandle audioCo;     // the running music change

  void Awake() override;
  void OnDestroy() override;

  // One-shots: silent while the sound is off; the first source unless it is busy.
  void PlaySound(int type, bool doesLoop);
  void PlaySound(const std::string& clip, bool doesLoop);
  void PlayHitWithToolSound(int type);  // never loops
  void StopSound();

  // Music changes; the same clip (playing or on its way in) is left alone.
  void SetAudio(int musicType);
  void SetAudio(std::string_view musicClip);
  void RememberMusicForBattle();
  void SetPreviousMusic();
  void ToggleIndoorOutdoor(bool isIndoors);
  // The clock: from 22:00 a music with a night layer hands over to it, at 8:00 it returns.
  void ChangeMainThemeByTime(int hour);

  void FadeOutMasterMusic(const char* group);
  void FadeInMasterMusic(const char* group, float max);
  void StartTurnOnSound();
  void ToggleSound(bool turnOn);
  void SetSoundOnStart();

  const std::string& musicClip() const { return musicClip_; }  // playing or coming in
  bool soundOn() const { return soundOn_; }
  bool indoors() const { return indoors_; }
  bool nightLayerOn() const { return nightOn_; }
  // The one-shots started last, oldest first (at most kRecentSounds), for the state dump.
  static constexpr size_t kRecentSounds = 8;
  template <typename F>
  void VisitRecentSounds(F&& visit) const {
    const size_t count = std::min(recentCount_, kRecentSounds);
    for (size_t i = 0; i < count; ++i) visit(recent_[(recentCount_ - count + i) % kRecentSounds]);
  }
  // The "Music" level a fade ends on: the setting, less kIndoorDrop indoors.
  float MusicTarget() const { return musicSetting_ - (indoors_ ? kIndoorDrop : 0.f); }

 private:
  engine::AudioSystem& mixer() const;
  float ReadMusicSetting() const;
  int MusicIndex(std::string_view clip) const;
  bool NightNow() const;
  void StartMusic(const std::string& clip);
  void StartNightLayer(float fadeMainSeconds, float fadeLayerSeconds);
  void EndNightLayer(float fadeMainSeconds);
  void StopLevelFade();
  engine::Co ChangeMusicCo();  // to changingTo_
  engine::Co GroupFadeCo(const char* group, float to);
  engine::Co SourceFadeCo(engine::Ref<engine::AudioSource> source, float to, float seconds);

  std::string musicClip_;
  std::string changingTo_;  // the running change's clip, its storage kept between changes
  std::array<std::string, kRecentSounds> recent_;  // a ring: each string keeps its room
  size_t recentCount_ = 0;
  bool soundOn_ = true;
  bool indoors_ = false;
  bool nightOn_ = false;
  float musicSetting_ = 0;
  engine::SeqHandle levelCo_;  // indoors, outdoors, the generic fades
  engine::SeqHandle mainFade_;
  engine::SeqHandle nightFade_;
};

}  // namespace game
