#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace platform {

// The SDL2_mixer sound device. Clips are WAV or OGG files of one folder, found by name
// (without extension). Sound effects are decoded whole as chunks the first time they play;
// "Music" voices stream from their file (a song decoded whole would take tens of MB), one at
// a time: a new music voice replaces the one playing. A "Music" voice asked for decoded (a
// layer of the song, such as its night version) plays as a chunk beside it.
class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device and becomes the engine's audio back end. With no sound device it says
  // so once (a warning) and runs silent on SDL's "dummy" driver, so voices still play and
  // end in time. False (and logged) when not even that works.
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

  // The bytes of the decoded clips kept for their next play.
  size_t DecodedBytes() const;

 private:
  // When a voice started and was paused, on the device clock.
  struct Timing {
    int voice = 0;
    float length = 0;
    bool loop = false;
    double startedAt = 0;  // seconds on the device clock, minus the clip time skipped
    double pausedAt = -1;
  };
  struct Channel : Timing {
    Mix_Chunk* temp = nullptr;  // a chunk made for a start time; freed with the channel
    std::vector<Uint8> rotated;
  };
  bool OpenDevice(engine::Log& log);
  bool HasOutputDevice() const;
  std::string FindFile(const std::string& clip) const;
  Mix_Chunk* Load(const std::string& clip);
  void ForgetDecodedMusicBut(const std::string& clip);
  int PlayChunk(const engine::VoiceRequest& request);
  int PlayMusic(const engine::VoiceRequest& request);
  void StopMusic();
  int FreeChannel() const;
  Mix_Chunk* StartChunk(Mix_Chunk* chunk, float startTime, bool loop, Channel& slot);
  float ChunkSeconds(const Mix_Chunk* chunk) const;
  bool ChunkPlaying(const Mix_Chunk* chunk) const;
  int FindChannel(int voice) const;
  bool IsMusic(int voice) const { return voice > 0 && music_.voice == voice; }
  void Release(Channel& slot);
  void Start(Timing& t, int voice, float length, bool loop, float startTime) const;
  bool PauseTiming(Timing& t, bool paused) const;  // false when already so
  float PositionOf(const Timing& t) const;
  double Now() const;

  engine::Engine* engine_ = nullptr;
  std::string dir_;
  bool open_ = false;
  bool subsystemStarted_ = false;
  bool toldNoDevice_ = false;
  int frequency_ = 0;
  int bytesPerFrame_ = 4;
  Uint16 format_ = AUDIO_S16SYS;  // the device's, which every decoded clip takes
  int outChannels_ = 2;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: failed to load
  std::map<std::string, float, std::less<>> musicLengths_;
  std::map<const Mix_Chunk*, Uint32> rotations_;  // a loaded clip turned in place
  // The decoded music layer kept: each area's night layer is megabytes, so only the latest
  // stays decoded.
  std::string decodedMusic_;
  std::vector<Channel> channels_;
  Timing music_;
  Mix_Music* stream_ = nullptr;  // the music voice's file, open while it plays
  int nextVoice_ = 1;
};

}  // namespace platform
