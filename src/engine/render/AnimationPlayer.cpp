/*
 * Plays named frame clips by adding scaled frame time to a clock and turning that clock into a
 * frame number. Play and Update both enter frames through EnterFrame, which shows the sprite and
 * then fires the frame's events. Handlers may call back into the player, so playId_ changes on
 * each start and Stop, and the loops compare it to notice that their clip is no longer the current
 * one.
 */
#include "engine/render/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
const std::string kNoClip;
// Frame times add up in steps of 1/60 s; this keeps 15 steps at 4 fps on frame 1, not 0.
constexpr float kFrameSlack = 1e-4f;
}  // namespace

bool AnimationPlayer::AddClip(std::string name, FrameAnimation animation,
                              std::vector<ClipEvent> events) {
  // Written as a negation so that a NaN fps is refused too; Update divides by fps.
  if (animation.frames.empty() || !(animation.fps > 0)) {
    engine().log().Error("animation clip \"" + name + "\" of \"" + gameObject().name +
                         "\" needs frames and a positive fps");
    return false;
  }
  Clip clip{std::move(name), std::move(animation), std::move(events)};
  for (Clip& c : clips_) {
    if (c.name == clip.name) {
      // Replacing in place keeps the positions of the clips, so clip_ still points at the same
      // name.
      c = std::move(clip);
      return true;
    }
  }
  clips_.push_back(std::move(clip));
  return true;
}

bool AnimationPlayer::AddClipFromCatalog(std::string name, std::string_view animationName) {
  const FrameAnimation* a = engine().render().sprites().FindAnimation(animationName);
  if (!a) {
    engine().log().Error("no atlas animation named \"" + std::string(animationName) + "\"");
    return false;
  }
  return AddClip(std::move(name), *a);
}

const AnimationPlayer::Clip* AnimationPlayer::FindClip(std::string_view name) const {
  for (const Clip& c : clips_) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

const std::string& AnimationPlayer::currentClip() const {
  return clip_ >= 0 ? clips_[static_cast<size_t>(clip_)].name : kNoClip;
}

SpriteRenderer* AnimationPlayer::Target() {
  // Without a target or a renderer of its own, Show does nothing, but the clock and events still
  // run.
  if (SpriteRenderer* t = target.Get()) return t;
  return gameObject().GetComponent<SpriteRenderer>();
}

void AnimationPlayer::Show() {
  if (clip_ < 0) return;
  if (SpriteRenderer* t = Target()) {
    t->SetSprite(clips_[static_cast<size_t>(clip_)].animation.frames[static_cast<size_t>(frame_)]);
  }
}

bool AnimationPlayer::Play(std::string_view name, bool restart) {
  const Clip* clip = FindClip(name);
  if (!clip) {
    engine().log().Error("\"" + gameObject().name + "\" has no animation clip \"" +
                         std::string(name) + "\"");
    return false;
  }
  int index = static_cast<int>(clip - clips_.data());
  if (!restart && playing_ && index == clip_) return true;
  clip_ = index;
  time_ = 0;
  playing_ = true;
  // Raised before frame 0 is entered, so an Update or FireEvents that called this through a
  // handler stops working on the old clip.
  ++playId_;
  EnterFrame(0);
  return true;
}

void AnimationPlayer::Stop() {
  playing_ = false;
  ++playId_;
}

bool AnimationPlayer::EnterFrame(int frame) {
  frame_ = frame;
  Show();
  uint32_t id = playId_;
  FireEvents(frame);
  return id == playId_;
}

void AnimationPlayer::FireEvents(int frame) {
  uint32_t id = playId_;
  int clip = clip_;
  // Counted once: events added by a handler during this pass are not fired in it.
  size_t count = clips_[static_cast<size_t>(clip)].events.size();
  for (size_t i = 0; i < count && id == playId_; ++i) {
    // Copy: a handler may add clips and move the list.
    const ClipEvent& e = clips_[static_cast<size_t>(clip)].events[i];
    if (e.frame != frame) continue;
    std::string eventName = e.name;
    OnEvent.Invoke(eventName);
  }
}

void AnimationPlayer::Update() {
  if (!playing_ || clip_ < 0) return;
  const Time& t = engine().time();
  time_ += (useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed;
  // Copied: an event handler may add clips and move the list.
  const FrameAnimation& clip = clips_[static_cast<size_t>(clip_)].animation;
  const int count = static_cast<int>(clip.frames.size());
  const float fps = clip.fps;
  const bool loop = clip.loop;
  const float duration = count / fps;
  // One frame at a time so every event fires; a hitch longer than a loop skips the rest.
  for (int guard = count + 1; guard > 0; --guard) {
    int reached = static_cast<int>(std::floor(time_ * fps + kFrameSlack));
    // Also ends the catch-up once the clock is used up.
    if (reached <= frame_) return;
    int next = frame_ + 1;
    if (next >= count) {
      if (!loop) {
        // Cleared before the handler runs, so a handler that plays the same clip again really
        // restarts it. frame_ stays on the last frame.
        playing_ = false;
        std::string name = currentClip();
        OnFinished.Invoke(name);
        return;
      }
      // With 4 frames at 4 fps, time 1.0 reaches frame 4, which wraps to time 0 and frame 0; any
      // excess time carries over.
      time_ -= duration;
      next = 0;
    }
    if (!EnterFrame(next)) return;
  }
  // Reached only when the guard runs out. The leftover time is folded into one loop without firing
  // events; the min is needed because kFrameSlack can round a time just below duration up to
  // count.
  time_ = std::fmod(std::max(time_, 0.f), duration);
  frame_ = std::min(count - 1, static_cast<int>(std::floor(time_ * fps + kFrameSlack)));
  Show();
}

}  // namespace engine
