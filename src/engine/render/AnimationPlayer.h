#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/FrameAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class SpriteRenderer;

// Named clips of atlas frames shown on a sprite renderer (its own object's unless target is
// set). A clip's frame i shows from i / fps seconds after Play; a looping clip wraps, a
// one-shot clip holds its last frame and stops at the end of it. Events fire as their frame
// is reached, in order, even when a long frame skips over several.
class AnimationPlayer : public Component {
 public:
  struct ClipEvent {
    int frame = 0;
    std::string name;
  };
  struct Clip {
    std::string name;
    FrameAnimation animation;
    std::vector<ClipEvent> events;
  };

  Ref<SpriteRenderer> target;
  float speed = 1;
  bool useUnscaledTime = false;
  Event<const std::string&> OnEvent;     // the event's name
  Event<const std::string&> OnFinished;  // a one-shot clip's name, once it ends

  // Replaces a clip of the same name. A clip with no frames or no positive fps is refused.
  bool AddClip(std::string name, FrameAnimation animation, std::vector<ClipEvent> events = {});
  // A clip from an atlas animation of the sprite catalog.
  bool AddClipFromCatalog(std::string name, std::string_view animationName);
  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

  // Starts a clip from its first frame; the clip already playing goes on unless restart.
  // An unknown name is reported and changes nothing.
  bool Play(std::string_view name, bool restart = false);
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Empty before the first Play.
  const std::string& currentClip() const;
  int currentFrame() const { return frame_; }
  float clipTime() const { return time_; }

  void Update() override;

 private:
  const Clip* FindClip(std::string_view name) const;
  SpriteRenderer* Target();
  void Show();
  bool EnterFrame(int frame);  // false when a handler started or stopped a clip
  void FireEvents(int frame);

  std::vector<Clip> clips_;
  int clip_ = -1;
  int frame_ = 0;
  float time_ = 0;
  bool playing_ = false;
  uint32_t playId_ = 0;
};

}  // namespace engine
