#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace platform {

// A sound device that plays nothing and records everything: what was played, on which
// group, looping or not, at what volume, and which voices still play. Voice time follows the
// engine's real frame time, so a non-looping clip of a known length ends on its frame.
class HeadlessAudio : public engine::AudioBackend {
 public:
  struct PlayRecord {
    int voice = 0;
    std::string clip;
    std::string group;
    bool loop = false;
    bool decoded = false;  // a "Music" voice decoded whole, beside the streamed song
    float volume = 1;      // effective volume when it started
    int64_t frame = 0;
    double time = 0;  // engine scaled time when it started
  };

  explicit HeadlessAudio(engine::Engine& engine) : engine_(engine) {}

  // Seconds a clip lasts; clips not named here last defaultClipLength.
  void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
  // Lengths of the .wav files of a folder (by file name without extension); returns how many.
  int ReadClipLengths(const std::string& folder);
  float defaultClipLength = 1.f;
  // Clips that fail to play, as a missing file would.
  void SetMissing(const std::string& clip) { missing_[clip] = true; }

  const std::vector<PlayRecord>& played() const { return played_; }
  int PlayCount(const std::string& clip) const;
  bool IsClipPlaying(const std::string& clip) const;
  std::vector<int> PlayingVoices() const;
  float VoiceVolume(int voice) const;  // current effective volume, 0 when gone
  float GroupVolume(const std::string& group) const;
  const PlayRecord* Record(int voice) const;
  void ClearRecords() { played_.clear(); }

  int Play(const engine::VoiceRequest& request) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetGroupVolume(const std::string& group, float linear) override;
  float ClipLength(const std::string& clip) override;

 private:
  struct Voice {
    int id;
    std::string clip;
    bool loop;
    float volume;
    float length;
    double startedAt;  // engine real time minus the clip time played before
    double pausedAt;   // < 0 when not paused
  };
  const Voice* Find(int voice) const;
  Voice* Find(int voice) { return const_cast<Voice*>(std::as_const(*this).Find(voice)); }
  float Elapsed(const Voice& v) const;
  bool Ended(const Voice& v) const;
  double Now() const { return engine_.time().unscaledTime; }

  engine::Engine& engine_;
  std::map<std::string, float, std::less<>> lengths_;
  std::map<std::string, bool, std::less<>> missing_;
  std::map<std::string, float, std::less<>> groups_;
  std::vector<Voice> voices_;
  std::vector<PlayRecord> played_;
  int nextId_ = 1;
};

}  // namespace platform
