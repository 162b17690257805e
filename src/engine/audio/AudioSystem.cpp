/*
 * Mixes each voice's own volume with its group's and the master's gain and sends the product to
 * the back end. Voices are tracked with their unmixed volume, so a level change can recompute them
 * all through ApplyVolumes. Ended voices are not reported by the back end; Prune finds them by
 * asking, whenever a voice starts or a level changes. Groups are addressed by their index in
 * groups_, with the master at kMasterIndex.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/Decibels.h"

namespace engine {

namespace {

constexpr float kMaxDecibels = 20.f;
constexpr int kMasterIndex = 0;

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  voices_.reserve(32);
}

void AudioSystem::SetBackend(AudioBackend* backend) {
  // Must come before the pointer changes, because the ids belong to the old back end and only it
  // can stop them.
  if (backend_ && backend_ != backend) StopAll();
  backend_ = backend;
  voices_.clear();
  if (!backend_) return;
  // A new back end has not seen the current levels, so each group's gain is sent at once.
  for (size_t i = 0; i < groups_.size(); ++i)
    backend_->SetGroupVolume(groups_[i].name, Gain(static_cast<int>(i)));
}

int AudioSystem::FindGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (name == groups_[i].name) return static_cast<int>(i);
  }
  return -1;
}

float AudioSystem::Gain(int group) const {
  float own = DecibelsToLinear(groups_[static_cast<size_t>(group)].decibels);
  // The master is not multiplied by itself. With linear gains of 0.5 for both "Music" and
  // "Master", "Music" gives 0.25 and "Master" 0.5.
  if (group == kMasterIndex) return own;
  return own * DecibelsToLinear(groups_[kMasterIndex].decibels);
}

bool AudioSystem::SetFloat(std::string_view group, float dB) {
  int g = FindGroup(group);
  // NaN is refused here because std::clamp would let it through, and it would then spread to every
  // volume computed from this group.
  if (g < 0 || std::isnan(dB)) {
    engine_.log().Error("audio: cannot set mixer group '" + std::string(group) + "'");
    return false;
  }
  groups_[static_cast<size_t>(g)].decibels = std::clamp(dB, kSilentDecibels, kMaxDecibels);
  ApplyVolumes();
  return true;
}

bool AudioSystem::GetFloat(std::string_view group, float& dB) const {
  int g = FindGroup(group);
  if (g < 0) return false;
  dB = groups_[static_cast<size_t>(g)].decibels;
  return true;
}

float AudioSystem::GetFloat(std::string_view group) const {
  // Stays 0 for an unknown group, which is also a valid level; the overload returning bool tells
  // the two apart.
  float dB = 0;
  GetFloat(group, dB);
  return dB;
}

float AudioSystem::GroupGain(std::string_view group) const {
  int g = FindGroup(group);
  return g < 0 ? 0.f : Gain(g);
}

void AudioSystem::ApplyVolumes() {
  if (!backend_) return;
  for (size_t i = 0; i < groups_.size(); ++i)
    backend_->SetGroupVolume(groups_[i].name, Gain(static_cast<int>(i)));
  // Drops ended voices first, so the loop below does not set volumes on finished ids.
  Prune();
  for (const auto& v : voices_) backend_->SetVolume(v.id, v.volume * Gain(v.group));
}

void AudioSystem::Prune() {
  // A paused voice also reports not playing, so without the paused test it would be forgotten and
  // could not be resumed.
  std::erase_if(voices_,
                [this](const Voice& v) { return !v.paused && !backend_->IsPlaying(v.id); });
}

int AudioSystem::Play(const std::string& clip, std::string_view group, bool loop, float volume,
                      float startTime, bool decoded) {
  if (!backend_ || clip.empty()) return 0;
  int g = FindGroup(group);
  if (g < 0) {
    engine_.log().Error("audio: unknown mixer group '" + std::string(group) + "' for " + clip);
    // An unknown group still plays, at the master's gain alone, and the request carries the
    // master's name.
    g = kMasterIndex;
  }
  volume = std::clamp(volume, 0.f, 1.f);
  VoiceRequest request{clip,
                       groups_[static_cast<size_t>(g)].name,
                       loop,
                       volume * Gain(g),
                       std::max(0.f, startTime),
                       decoded};
  int id = backend_->Play(request);
  if (id <= 0) return 0;
  Prune();
  // Stores the clamped volume without the gain: 0.5 in a group with gain 0.5 is sent as 0.25 but
  // kept as 0.5. Added after Prune, so the new voice is not tested there.
  voices_.push_back({id, g, volume, false});
  return id;
}

int AudioSystem::PlayOneShot(const std::string& clip, std::string_view group, float volume) {
  return Play(clip, group, false, volume);
}

AudioSystem::Voice* AudioSystem::FindVoice(int id) {
  for (auto& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

void AudioSystem::Stop(int voice) {
  if (!backend_ || voice <= 0) return;
  backend_->Stop(voice);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioSystem::SetPaused(int voice, bool paused) {
  // Only tracked voices can be paused; an id that was stopped or pruned is ignored, as is a repeat
  // of the current state.
  Voice* v = backend_ ? FindVoice(voice) : nullptr;
  if (!v || v->paused == paused) return;
  v->paused = paused;
  backend_->SetPaused(voice, paused);
}

bool AudioSystem::IsPlaying(int voice) const {
  return backend_ && voice > 0 && backend_->IsPlaying(voice);
}

float AudioSystem::Position(int voice) const {
  return backend_ && voice > 0 ? backend_->Position(voice) : 0.f;
}

void AudioSystem::SetVolume(int voice, float volume) {
  Voice* v = backend_ ? FindVoice(voice) : nullptr;
  if (!v) return;
  v->volume = std::clamp(volume, 0.f, 1.f);
  backend_->SetVolume(voice, v->volume * Gain(v->group));
}

void AudioSystem::StopAll() {
  if (backend_) {
    for (const auto& v : voices_) backend_->Stop(v.id);
  }
  voices_.clear();
}

float AudioSystem::ClipLength(const std::string& clip) const {
  return backend_ ? backend_->ClipLength(clip) : 0.f;
}

}  // namespace engine
