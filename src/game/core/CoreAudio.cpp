/*
 * Supplies simple sound and music behind the audio hooks. Install connects the hooks to the
 * methods here, which share one music voice: the hour picks its theme, and a battle pauses and
 * resumes it.
 */
#include "game/core/CoreAudio.h"

#include "engine/audio/AudioSystem.h"
#include "game/core/GameController.h"

namespace game {

namespace {

constexpr int kMorningSound = 0;
constexpr int kLampsSound = 7;
constexpr int kNightFrom = 22;

}  // namespace

// Each hook is tested on its own, so one set earlier by other code is kept. The lambdas hold this
// object's address.
void CoreAudio::Install(GameHooks& hooks) {
  if (!hooks.audio.playSound) {
    hooks.audio.playSound = [this](int index, bool) { PlaySound(index); };
  }
  if (!hooks.audio.changeMainThemeByTime) {
    hooks.audio.changeMainThemeByTime = [this](int hour, int) { ChangeMainThemeByTime(hour); };
  }
  if (!hooks.audio.rememberMusicForBattle) {
    hooks.audio.rememberMusicForBattle = [this] { PauseForBattle(); };
  }
  if (!hooks.audio.setPreviousMusic) {
    hooks.audio.setPreviousMusic = [this] { ResumeAfterBattle(); };
  }
}

void CoreAudio::PlaySound(int index) {
  // Indexes other than these two are silently ignored.
  if (index == kMorningSound) audio_.PlayOneShot(kMorningClip);
  if (index == kLampsSound) audio_.PlayOneShot(kLampsClip);
}

void CoreAudio::ChangeMainThemeByTime(int hour) {
  const char* clip = hour >= kNightFrom ? kNightMusic : kDayMusic;
  // The same theme already playing is left alone, so a repeated call does not restart it from the
  // beginning.
  if (music_ == clip && audio_.IsPlaying(musicVoice_)) return;
  // Voice 0 stands for no music started yet.
  if (musicVoice_ != 0) audio_.Stop(musicVoice_);
  music_ = clip;
  musicVoice_ = audio_.Play(music_, engine::AudioSystem::kMusic, true, 1);
}

void CoreAudio::PauseForBattle() {
  if (musicVoice_ != 0) audio_.SetPaused(musicVoice_, true);
}

void CoreAudio::ResumeAfterBattle() {
  if (musicVoice_ != 0) audio_.SetPaused(musicVoice_, false);
}

}  // namespace game
