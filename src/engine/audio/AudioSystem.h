#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;

// The sound service: a mixer with the groups "Master", "Music" and "SFX" whose levels are in
// dB, and voices played through the back end. Without a back end everything is silent:
// nothing plays, reads give their idle values.
class AudioSystem {
 public:
  static constexpr const char* kMaster = "Master";
  static constexpr const char* kMusic = "Music";
  static constexpr const char* kSfx = "SFX";

  explicit AudioSystem(Engine& engine);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The back end outlives its use here; pass null before it goes away.
  void SetBackend(AudioBackend* backend);
  AudioBackend* backend() const { return backend_; }

  // Mixer: false (and a log line) for an unknown group or a NaN level. Levels are clamped
  // to -80 .. 20 dB.
  bool SetFloat(std::string_view group, float dB);
  bool GetFloat(std::string_view group, float& dB) const;
  float GetFloat(std::string_view group) const;  // 0 for an unknown group
  // Linear gain of a group including the master's.
  float GroupGain(std::string_view group) const;

  // Voices. Play returns 0 when nothing plays (no back end, unknown clip).
  int Play(const std::string& clip, std::string_view group, bool loop, float volume,
           float startTime = 0, bool decoded = false);
  int PlayOneShot(const std::string& clip, std::string_view group = kSfx, float volume = 1);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  bool IsPlaying(int voice) const;  // paused voices are not playing
  float Position(int voice) const;
  void SetVolume(int voice, float volume);  // the voice's own volume, 0 .. 1
  void StopAll();
  // Seconds, 0 when unknown or silent.
  float ClipLength(const std::string& clip) const;

 private:
  struct Group {
    const char* name;
    float decibels;
  };
  struct Voice {
    int id;
    int group;
    float volume;
    bool paused;
  };
  int FindGroup(std::string_view name) const;
  float Gain(int group) const;
  Voice* FindVoice(int id);
  void ApplyVolumes();
  void Prune();

  Engine& engine_;
  AudioBackend* backend_ = nullptr;
  std::array<Group, 3> groups_{{{kMaster, 0.f}, {kMusic, 0.f}, {kSfx, 0.f}}};
  std::vector<Voice> voices_;
};

}  // namespace engine
