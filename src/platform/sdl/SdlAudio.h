#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace platform {

// The SDL2_mixer sound device. Clips are WAV or OGG files of one folder, loaded by name
// (without extension) the first time they play. "Music" voices use a few reserved channels
// so sound effects can never take them.
class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device (the "dummy" driver when there is no sound card) and becomes the
  // engine's audio back end. False (and logged) when not even that works.
  bool Open(const std::string& audioDir, engine::Engine& engine);
  void Close();
  bool isOpen() const { return open_; }

  int Play(const engine::VoiceRequest& request) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetGroupVolume(const std::string& group, float linear) override;
  float ClipLength(const std::string& clip) override;

 private:
  struct Channel {
    int voice = 0;
    float length = 0;
    bool loop = false;
    double startedAt = 0;  // seconds on the device clock, minus the clip time skipped
    double pausedAt = -1;
    Mix_Chunk* temp = nullptr;  // a chunk made for a start time; freed with the channel
    std::vector<Uint8> rotated;
  };
  bool OpenDevice();
  Mix_Chunk* Load(const std::string& clip);
  int FreeChannel(bool music) const;
  Mix_Chunk* StartChunk(Mix_Chunk* chunk, float startTime, bool loop, Channel& slot);
  float ChunkSeconds(const Mix_Chunk* chunk) const;
  int FindChannel(int voice) const;
  void Release(Channel& slot);
  double Now() const;

  engine::Engine* engine_ = nullptr;
  std::string dir_;
  bool open_ = false;
  bool subsystemStarted_ = false;
  int frequency_ = 0;
  int bytesPerFrame_ = 4;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: failed to load
  std::vector<Channel> channels_;
  int nextVoice_ = 1;
};

}  // namespace platform
