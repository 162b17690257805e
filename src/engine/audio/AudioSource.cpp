/*
 * Keeps one main voice and a list of one-shot voices, as ids handed out by the engine's
 * AudioSystem. While voice_ is 0, startTime_ holds the position for the next Play, which uses it
 * once. An ended clip keeps its id until Play, Stop or SetTime replaces it, so a non-zero voice_
 * alone does not mean sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem& AudioSource::audio() const {
  return engine().audio();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_) audio().SetVolume(voice_, volume_);
  for (int v : oneShots_) audio().SetVolume(v, volume_);
}

void AudioSource::Play() {
  if (voice_) audio().Stop(voice_);
  paused_ = false;
  voice_ = audio().Play(clip, group, loop, volume_, startTime_, decoded);
  startTime_ = 0;
}

void AudioSource::Stop() {
  if (voice_) audio().Stop(voice_);
  voice_ = 0;
  paused_ = false;
  startTime_ = 0;
}

void AudioSource::Pause() {
  if (!voice_ || paused_ || !audio().IsPlaying(voice_)) return;
  paused_ = true;
  audio().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  audio().SetPaused(voice_, false);
}

bool AudioSource::IsPlaying() const {
  return voice_ && !paused_ && audio().IsPlaying(voice_);
}

float AudioSource::time() const {
  if (!voice_) return startTime_;
  return audio().Position(voice_);
}

void AudioSource::SetTime(float seconds) {
  seconds = std::max(0.f, seconds);
  // A paused voice also reports that it is not playing, so paused_ is tested to tell it from an
  // ended one.
  if (!voice_ || (!paused_ && !audio().IsPlaying(voice_))) {
    voice_ = 0;
    startTime_ = seconds;
    return;
  }
  bool wasPaused = paused_;
  startTime_ = seconds;
  // The jump is a restart: Play stops the old voice, starts a new one at startTime_ and clears
  // paused_, hence the saved flag.
  Play();
  if (wasPaused) Pause();
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
  // Ended one-shots are dropped here, so the list does not grow with every shot.
  std::erase_if(oneShots_, [this](int v) { return !audio().IsPlaying(v); });
  int v = audio().PlayOneShot(oneShot, group, volume_ * std::clamp(volumeScale, 0.f, 1.f));
  if (v) oneShots_.push_back(v);
}

void AudioSource::StopOneShots() {
  for (int v : oneShots_) audio().Stop(v);
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  Stop();
  StopOneShots();
}

void AudioSource::OnDestroy() {
  Stop();
  StopOneShots();
}

}  // namespace engine
