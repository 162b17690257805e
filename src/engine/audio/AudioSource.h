#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on a mixer group, plus one-shots that overlap it. Everything it
// plays stops when its object is hidden or destroyed.
class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  std::string group = "SFX";
  bool playOnAwake = false;  // starts each time the object is shown
  bool decoded = false;      // a "Music" source that plays beside the streamed song

  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0 .. 1, also for the clip now playing

  void Play();  // from the start, or from the time set while stopped
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;  // false while paused and once a non-looping clip ended
  bool IsPaused() const { return paused_; }
  float time() const;           // seconds into the clip
  void SetTime(float seconds);  // a playing clip jumps there
  void PlayOneShot(const std::string& oneShot, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem& audio() const;
  void StopOneShots();

  float volume_ = 1;
  int voice_ = 0;
  bool paused_ = false;
  float startTime_ = 0;
  std::vector<int> oneShots_;
};

}  // namespace engine
