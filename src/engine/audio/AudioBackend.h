#pragma once

#include <string>

namespace engine {

// What a voice is asked to play. volume is the voice's effective volume: its own volume
// times its group's and the master's linear gains.
struct VoiceRequest {
  std::string clip;
  std::string group;
  bool loop = false;
  float volume = 1;
  float startTime = 0;  // seconds into the clip
  // A "Music" voice decoded whole instead of streamed, so it can play beside the song that
  // streams (a layer of it); other groups are always decoded.
  bool decoded = false;
};

// A sound device (SDL, or the recording headless one). Voice ids are positive; 0 is none.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns 0 when the clip cannot be played (unknown, device full).
  virtual int Play(const VoiceRequest& request) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  // Playing and not paused; false once a non-looping clip has ended.
  virtual bool IsPlaying(int voice) const = 0;
  virtual float Position(int voice) const = 0;  // seconds into the clip
  virtual void SetVolume(int voice, float volume) = 0;
  // The linear gain of a mixer group changed (voices get their own SetVolume as well).
  virtual void SetGroupVolume(const std::string& group, float linear) = 0;
  // Seconds; 0 when unknown.
  virtual float ClipLength(const std::string& clip) = 0;
};

}  // namespace engine
