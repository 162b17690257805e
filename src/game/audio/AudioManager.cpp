/*
 * Plays the music, its night version and the one-shot sounds, and moves the levels behind them. A
 * request for another clip runs from SetAudio into ChangeMusicCo, which lowers the music group,
 * swaps the clip through StartMusic and climbs to MusicTarget. Group fades step the mixer in dB
 * per frame, while source fades move one source's volume over seconds, so day and night versions
 * can cross under a steady group level. musicClip_ names the wanted clip even before audioSource
 * holds it. Each fade first stops the earlier one on its handle, or both would write the same
 * level.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/seq/Wait.h"
#include "engine/store/PlainStore.h"
#include "game/core/GameController.h"
#include "game/core/PlayerSettings.h"
#include "game/core/StoreKeys.h"

namespace game {

AudioManager* AudioManager::am = nullptr;

namespace {

constexpr const char* kMaster = engine::AudioSystem::kMaster;
constexpr const char* kMusic = engine::AudioSystem::kMusic;
constexpr int kNightFrom = 22;  // the clock's night theme, until its day theme at 8:00
constexpr int kDayFrom = 8;

}  // namespace

void AudioManager::Awake() {
  am = this;
}

void AudioManager::OnDestroy() {
  if (am == this) am = nullptr;
}

engine::AudioSystem& AudioManager::mixer() const {
  return engine().audio();
}

float AudioManager::ReadMusicSetting() const {
  if (!settings) return PlayerSettings::kMusicDefault;
  const float dB = settings->GetFloat(StoreKeys::kMusic, PlayerSettings::kMusicDefault);
  return std::clamp(dB, PlayerSettings::kSilence, PlayerSettings::kLoudest);
}

int AudioManager::MusicIndex(std::string_view clip) const {
  auto it = std::find(lists.musics.begin(), lists.musics.end(), clip);
  return it == lists.musics.end() ? -1 : static_cast<int>(it - lists.musics.begin());
}

// What the clock's last theme call would have chosen: the night theme from 22:00 until the
// day theme at 8:00. Without a clock, the last call itself.
bool AudioManager::NightNow() const {
  const GameController* gc = GameController::Instance;
  if (!gc) return nightOn_;
  const int hour = gc->clock.gameTime.x;
  // The night wraps past midnight, so either test is enough: 23 passes the first, 3 the second,
  // and 8 neither.
  return hour >= kNightFrom || hour < kDayFrom;
}

// ---- one-shots ----

void AudioManager::PlaySound(int type, bool doesLoop) {
  if (type < 0 || type >= static_cast<int>(lists.sounds.size())) return;
  PlaySound(lists.sounds[static_cast<size_t>(type)], doesLoop);
}

void AudioManager::PlaySound(const std::string& clip, bool doesLoop) {
  if (!soundOn_ || clip.empty() || !soundSource || !soundSource2) return;
  // The second source takes the clip even when it is busy too, so a third overlapping sound
  // replaces the second.
  engine::AudioSource& source = soundSource->IsPlaying() ? *soundSource2 : *soundSource;
  source.clip = clip;
  source.loop = doesLoop;
  source.Play();
  // The count itself never wraps; the remainder picks the slot, so the ninth sound (count 8)
  // overwrites slot 0.
  recent_[recentCount_++ % kRecentSounds] = clip;
}

void AudioManager::PlayHitWithToolSound(int type) {
  if (type < 0 || type >= static_cast<int>(lists.hitToolSounds.size())) return;
  PlaySound(lists.hitToolSounds[static_cast<size_t>(type)], false);
}

void AudioManager::StopSound() {
  for (engine::AudioSource* source : {soundSource.Get(), soundSource2.Get()}) {
    if (!source) continue;
    source->loop = false;
    source->Stop();
  }
}

// ---- music ----

void AudioManager::SetAudio(int musicType) {
  if (musicType < 0 || musicType >= static_cast<int>(lists.musics.size())) return;
  SetAudio(lists.musics[static_cast<size_t>(musicType)]);
}

void AudioManager::SetAudio(std::string_view musicClip) {
  if (musicClip.empty() || !audioSource) return;
  if (!soundOn_) {
    // Nothing plays while the sound is off; turning it on starts the music of this place.
    musicClip_ = musicClip;
    currMusic = MusicIndex(musicClip);
    return;
  }
  // Starting over would only dip the level again. A matching clip whose source has stopped is
  // still started anew.
  const bool same =
      musicClip == musicClip_ &&
      (audioCo.IsRunning() || (audioSource->clip == musicClip && audioSource->IsPlaying()));
  if (same) return;
  if (nightOn_) {
    nightFade_.Stop();
    nightFade_ = StartCo(SourceFadeCo(nightSource, 0, kLayerInTime));
  }
  musicClip_ = musicClip;
  currMusic = MusicIndex(musicClip);
  audioCo.Stop();
  StopLevelFade();
  musicSetting_ = ReadMusicSetting();
  // The coroutine reads its clip from this member and its end level from musicSetting_, so both
  // are set before it starts.
  changingTo_ = musicClip;
  audioCo = StartCo(ChangeMusicCo());
}

engine::Co AudioManager::ChangeMusicCo() {
  float level = mixer().GetFloat(kMusic);
  // From -5 dB this takes 35 frames. A group already at or below kSwitchLevel, as after a fade to
  // kSilence, skips the loop and the clip changes at once.
  while (level > kSwitchLevel) {
    level = std::max(level - 1, kSwitchLevel);
    mixer().SetFloat(kMusic, level);
    co_await engine::WaitFrame();
  }
  StartMusic(changingTo_);
  // Read each step: a move indoors meanwhile changes where the fade ends.
  while (level < MusicTarget()) {
    level = std::min(level + 1, MusicTarget());
    mixer().SetFloat(kMusic, level);
    co_await engine::WaitFrame();
  }
}

void AudioManager::StartMusic(const std::string& clip) {
  // A leftover source fade would go on changing the volumes set below.
  mainFade_.Stop();
  nightFade_.Stop();
  nightOn_ = false;
  if (nightSource) nightSource->Stop();
  audioSource->clip = clip;
  audioSource->loop = true;
  audioSource->SetVolume(1);
  audioSource->Play();
  if (!lists.NightLayerOf(clip).empty() && NightNow()) StartNightLayer(0, 0);
}

// The clip is kept beside the index because a music outside lists.musics has index -1 and could
// not be found again by number.
void AudioManager::RememberMusicForBattle() {
  prevMusic = currMusic;
  prevMusicPlaying = musicClip_;
}

void AudioManager::SetPreviousMusic() {
  if (!prevMusicPlaying.empty()) SetAudio(prevMusicPlaying);
}

void AudioManager::StopLevelFade() {
  levelCo_.Stop();
}

// A running change already ends on the new level, so it is left to finish.
void AudioManager::ToggleIndoorOutdoor(bool isIndoors) {
  indoors_ = isIndoors;
  if (!soundOn_ || audioCo.IsRunning()) return;
  StopLevelFade();
  musicSetting_ = ReadMusicSetting();
  levelCo_ = StartCo(GroupFadeCo(kMusic, MusicTarget()));
}

// ---- the night layer ----

void AudioManager::ChangeMainThemeByTime(int hour) {
  const bool night = hour > kNightFrom - 1;
  if (night == nightOn_ || !audioSource) return;
  // Off a music with a layer the change waits: the music picks its layer when it starts.
  if (lists.NightLayerOf(audioSource->clip).empty() || audioCo.IsRunning()) {
    // A night call leaves the flag alone, since it means that the layer is up; StartMusic asks
    // NightNow for itself.
    if (!night) nightOn_ = false;
    return;
  }
  if (night) {
    StartNightLayer(kMainOutTime, kLayerInTime);
  } else {
    EndNightLayer(kLayerInTime);
  }
}

void AudioManager::StartNightLayer(float fadeMainSeconds, float fadeLayerSeconds) {
  const std::string& layer = lists.NightLayerOf(audioSource->clip);
  if (!nightSource || layer.empty()) return;
  nightOn_ = true;
  mainFade_.Stop();
  nightFade_.Stop();
  nightSource->clip = layer;
  nightSource->loop = true;
  nightSource->SetVolume(fadeLayerSeconds > 0 ? 0.f : 1.f);
  nightSource->Stop();
  // The layer takes over at the theme's position, 40 seconds in for 40 seconds in, which is why
  // both versions need the same length.
  nightSource->SetTime(audioSource->time());
  nightSource->Play();
  if (fadeLayerSeconds > 0) nightFade_ = StartCo(SourceFadeCo(nightSource, 1, fadeLayerSeconds));
  // The theme is muted but not stopped, so SetAudio still finds it playing when the same clip is
  // asked for.
  if (fadeMainSeconds > 0) {
    mainFade_ = StartCo(SourceFadeCo(audioSource, 0, fadeMainSeconds));
  } else {
    audioSource->SetVolume(0);
  }
}

// The layer stops rather than playing on silently; the theme carries on from where it was.
void AudioManager::EndNightLayer(float fadeMainSeconds) {
  nightOn_ = false;
  mainFade_.Stop();
  nightFade_.Stop();
  const float at = nightSource ? nightSource->time() : 0.f;
  if (nightSource) {
    nightSource->SetVolume(0);
    nightSource->Stop();
  }
  audioSource->SetTime(at);
  // The fade begins at the current volume, so a theme still on its way out climbs back without a
  // jump in loudness.
  mainFade_ = StartCo(SourceFadeCo(audioSource, 1, fadeMainSeconds));
}

engine::Co AudioManager::SourceFadeCo(engine::Ref<engine::AudioSource> source, float to,
                                      float seconds) {
  if (!source) co_return;
  const float from = source->volume();
  float t = 0;
  // With seconds at 0 the loop and its division are skipped and the target applies at once. From 1
  // to 0 over 3 seconds, the volume after 1.5 is 0.5.
  while (t < seconds) {
    co_await engine::WaitFrame();
    // The source may be gone after the wait, so the reference is tested again before use.
    if (!source) co_return;
    t += engine().time().unscaledDeltaTime;
    source->SetVolume(from + (to - from) * std::min(t / seconds, 1.f));
  }
  source->SetVolume(to);
}

// ---- mixer fades and the sound switch ----

engine::Co AudioManager::GroupFadeCo(const char* group, float to) {
  float level = mixer().GetFloat(group);
  while (level != to) {
    // Clamping makes the last step land exactly on the target: -38.5 goes to -39.5, then -40.
    // Otherwise a fractional distance would step back and forth around it and the loop would never
    // end.
    level = level < to ? std::min(level + 1, to) : std::max(level - 1, to);
    mixer().SetFloat(group, level);
    co_await engine::WaitFrame();
  }
}

// levelCo_ serves every group, so a fade on one group stops a fade still running on another.
void AudioManager::FadeOutMasterMusic(const char* group) {
  StopLevelFade();
  levelCo_ = StartCo(GroupFadeCo(group, kSilence));
}

void AudioManager::FadeInMasterMusic(const char* group, float max) {
  StopLevelFade();
  levelCo_ = StartCo(GroupFadeCo(group, max));
}

void AudioManager::StartTurnOnSound() {
  if (!soundOn_) {
    mixer().SetFloat(kMaster, kSilence);
    return;
  }
  if (!audioSource) return;
  currMusic = MusicIndex(audioSource->clip);
  musicSetting_ = ReadMusicSetting();
  mixer().SetFloat(kMusic, kSwitchLevel);
  audioSource->Play();
  StopLevelFade();
  levelCo_ = StartCo(GroupFadeCo(kMusic, MusicTarget()));
}

void AudioManager::ToggleSound(bool turnOn) {
  soundOn_ = turnOn;
  mixer().SetFloat(kMaster, turnOn ? 0.f : kSilence);
  if (!turnOn || musicClip_.empty() || !audioSource) return;
  if (audioSource->clip == musicClip_ && audioSource->IsPlaying()) return;
  // The music of the place reached while the sound was off.
  audioCo.Stop();
  StopLevelFade();
  musicSetting_ = ReadMusicSetting();
  StartMusic(musicClip_);
  // The stopped change may have left the group low, and StartMusic sets only source volumes, so
  // the level is put on its target here.
  mixer().SetFloat(kMusic, MusicTarget());
}

void AudioManager::SetSoundOnStart() {
  const PlayerSettings s = settings ? PlayerSettings::Load(*settings) : PlayerSettings{};
  s.ApplyToMixer(mixer());
  soundOn_ = s.soundOn;
  musicSetting_ = s.music;
}

}  // namespace game
