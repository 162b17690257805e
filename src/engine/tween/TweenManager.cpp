/*
 * Animates object properties and caller-supplied values from a pool of reusable slots. Creating a
 * tween fills a slot and lists its index in running_. Step advances the clocks of tweens no
 * sequence drives and hands the time to Goto, which turns it into a play and a progress; Apply
 * then computes the value and Write stores it. A sequence takes the same path but passes its time
 * on to its children. Ending has two stages: Release marks a slot dead, then Compact clears it for
 * reuse. Handles carry a generation, so an outdated one finds nothing.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenMath.h"

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-6;  // as for sequence waits: float frame times add up short
constexpr size_t kSequenceRoom = 4;  // items a slot has room for before any sequence

TweenValue Of(Vec2 v) {
  return {v.x, v.y, 0, 0};
}
// A single number goes in element 0 whatever it stands for, so a Y or rotation tween also keeps
// its value there. Read and Write rely on this.
TweenValue Of(float f) {
  return {f, 0, 0, 0};
}
TweenValue Of(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Punch and shake work with offsets from the start, so only the other two value shapes have an end
// value that SetRelative can shift.
bool UsesEndValue(TweenShape shape) {
  return shape == TweenShape::Lerp || shape == TweenShape::Jump;
}
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

// Tweens still running are dropped where they are: Release neither jumps to the end value nor runs
// on-complete callbacks.
TweenManager::~TweenManager() {
  KillAll();
}

// ---- creation ----

TweenHandle TweenManager::Create(TweenShape shape, TweenProperty property, const Object* target,
                                 GameObject* host, float duration) {
  uint32_t index = 0;
  // A freed slot is taken before the pool grows. slots_ itself never shrinks, so an index once
  // handed out stays within range.
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    slots_.emplace_back();
    // Any slot may carry a sequence later: room for a short one from the start.
    slots_.back().items.reserve(kSequenceRoom);
    index = static_cast<uint32_t>(slots_.size() - 1);
    free_.reserve(slots_.size());  // so that Compact never allocates
  }
  TweenState& t = slots_[index];
  // One more than the slot's last tween had, so handles to that tween no longer match in Find. It
  // must be read before the state is reset below.
  uint32_t generation = t.generation + 1;
  auto items = std::move(t.items);  // keep the capacity of a reused slot
  items.clear();
  t = TweenState{};
  t.items = std::move(items);
  t.index = index;
  t.generation = generation;
  t.alive = true;
  t.listed = true;
  t.shape = shape;
  t.property = property;
  // A negative duration counts as 0, which Goto treats as already at the end of the play instead
  // of dividing by it.
  t.duration = std::max(0.f, duration);
  // hasTarget is stored beside the reference to tell a tween made without a target, which runs on,
  // from one whose target has since gone.
  if (target) {
    t.hasTarget = true;
    t.targetId = target;
    t.target = Ref<Object>(const_cast<Object*>(target));
  }
  if (host) {
    t.hasHost = true;
    t.host = Ref<GameObject>(host);
  }
  t.seed = nextSeed_++;
  running_.push_back(index);
  ++liveCount_;
  return HandleOf(t);
}

TweenHandle TweenManager::ObjectTween(GameObject& object, TweenProperty property, TweenValue to,
                                      float duration, TweenShape shape) {
  // The object is both target and host: KillTarget matches it as the target, while Read and Write
  // reach it as the host.
  TweenHandle h = Create(shape, property, &object, &object, duration);
  slots_[h.index_].to = to;
  return h;
}

TweenHandle TweenManager::CustomTween(Ref<Object> target, TweenShape shape, TweenValue to,
                                      float duration, std::function<void(TweenValue&)> get,
                                      std::function<void(const TweenValue&)> set) {
  Object* object = target.Get();
  // Both casts give null for a null target, which leaves the tween with neither target nor host. A
  // component brings in its game object as host, so the tween ends when either of them is
  // destroyed. KillTarget still matches the component, not the game object.
  GameObject* host = dynamic_cast<GameObject*>(object);
  auto* component = dynamic_cast<Component*>(object);
  if (component) host = &component->gameObject();
  TweenHandle h = Create(shape, TweenProperty::Custom, object, host, duration);
  TweenState& t = slots_[h.index_];
  t.targetIsComponent = component != nullptr;
  t.to = to;
  t.get = std::move(get);
  t.set = std::move(set);
  return h;
}

TweenHandle TweenManager::Move(GameObject& o, Vec2 to, float d) {
  return ObjectTween(o, TweenProperty::Position, Of(to), d);
}
TweenHandle TweenManager::MoveX(GameObject& o, float x, float d) {
  return ObjectTween(o, TweenProperty::PositionX, Of(x), d);
}
TweenHandle TweenManager::MoveY(GameObject& o, float y, float d) {
  return ObjectTween(o, TweenProperty::PositionY, Of(y), d);
}
TweenHandle TweenManager::MoveLocal(GameObject& o, Vec2 to, float d) {
  return ObjectTween(o, TweenProperty::LocalPosition, Of(to), d);
}
TweenHandle TweenManager::MoveLocalX(GameObject& o, float x, float d) {
  return ObjectTween(o, TweenProperty::LocalPositionX, Of(x), d);
}
TweenHandle TweenManager::MoveLocalY(GameObject& o, float y, float d) {
  return ObjectTween(o, TweenProperty::LocalPositionY, Of(y), d);
}

TweenHandle TweenManager::Jump(GameObject& o, Vec2 to, float height, int jumps, float d) {
  // The end value is the landing point; the arc height is added to y on top of the straight path
  // in Apply. Fewer than one jump counts as one.
  TweenHandle h = ObjectTween(o, TweenProperty::Position, Of(to), d, TweenShape::Jump);
  slots_[h.index_].power = height;
  slots_[h.index_].count = std::max(1, jumps);
  return h;
}
TweenHandle TweenManager::JumpLocal(GameObject& o, Vec2 to, float height, int jumps, float d) {
  TweenHandle h = ObjectTween(o, TweenProperty::LocalPosition, Of(to), d, TweenShape::Jump);
  slots_[h.index_].power = height;
  slots_[h.index_].count = std::max(1, jumps);
  return h;
}

TweenHandle TweenManager::Scale(GameObject& o, Vec2 to, float d) {
  return ObjectTween(o, TweenProperty::Scale, Of(to), d);
}
TweenHandle TweenManager::Scale(GameObject& o, float to, float d) {
  return ObjectTween(o, TweenProperty::Scale, Of(Vec2{to, to}), d);
}
TweenHandle TweenManager::ScaleX(GameObject& o, float x, float d) {
  return ObjectTween(o, TweenProperty::ScaleX, Of(x), d);
}
TweenHandle TweenManager::ScaleY(GameObject& o, float y, float d) {
  return ObjectTween(o, TweenProperty::ScaleY, Of(y), d);
}
TweenHandle TweenManager::Rotate(GameObject& o, float degrees, float d) {
  return ObjectTween(o, TweenProperty::Rotation, Of(degrees), d);
}

TweenHandle TweenManager::PunchTween(GameObject& o, TweenProperty property, TweenValue punch,
                                     float d, int vibrato, float elasticity) {
  // The punch vector travels in the end-value field; the shape tells Apply to scale it by the
  // curve instead of heading for it.
  TweenHandle h = ObjectTween(o, property, punch, d, TweenShape::Punch);
  slots_[h.index_].count = std::max(1, vibrato);
  slots_[h.index_].elasticity = elasticity;
  return h;
}
TweenHandle TweenManager::PunchPosition(GameObject& o, Vec2 punch, float d, int vibrato,
                                        float elasticity) {
  return PunchTween(o, TweenProperty::Position, Of(punch), d, vibrato, elasticity);
}
TweenHandle TweenManager::PunchScale(GameObject& o, Vec2 punch, float d, int vibrato,
                                     float elasticity) {
  return PunchTween(o, TweenProperty::Scale, Of(punch), d, vibrato, elasticity);
}
TweenHandle TweenManager::PunchRotation(GameObject& o, float degrees, float d, int vibrato,
                                        float elasticity) {
  return PunchTween(o, TweenProperty::Rotation, Of(degrees), d, vibrato, elasticity);
}

TweenHandle TweenManager::ShakePosition(GameObject& o, float d, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
  TweenHandle h = ObjectTween(o, TweenProperty::Position, {}, d, TweenShape::Shake);
  TweenState& t = slots_[h.index_];
  t.power = strength;
  t.count = std::max(1, vibrato);
  t.randomness = randomness;
  t.fadeOut = fadeOut;
  return h;
}
TweenHandle TweenManager::ShakeRotation(GameObject& o, float d, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
  TweenHandle h = ShakePosition(o, d, strength, vibrato, randomness, fadeOut);
  // The property can still be changed here because nothing is read from the object until the first
  // Goto past the delay.
  slots_[h.index_].property = TweenProperty::Rotation;
  return h;
}

TweenHandle TweenManager::To(Ref<Object> target, std::function<float()> get,
                             std::function<void(float)> set, float to, float d) {
  TweenHandle h = CustomTween(target, TweenShape::Lerp, Of(to), d, nullptr, nullptr);
  TweenState* t = &slots_[h.index_];  // the deque keeps the slot in place
  t->getFloat = std::move(get);
  t->setFloat = std::move(set);
  // Captures the slot, not the handle. Create resets these functions when it reuses the slot, so
  // they never act for a later tween.
  t->get = [t](TweenValue& v) { v = Of(t->getFloat()); };
  t->set = [t](const TweenValue& v) { t->setFloat(v[0]); };
  return h;
}

TweenHandle TweenManager::To(Ref<Object> target, std::function<Vec2()> get,
                             std::function<void(Vec2)> set, Vec2 to, float d) {
  TweenHandle h = CustomTween(target, TweenShape::Lerp, Of(to), d, nullptr, nullptr);
  TweenState* t = &slots_[h.index_];
  t->getVec2 = std::move(get);
  t->setVec2 = std::move(set);
  t->get = [t](TweenValue& v) { v = Of(t->getVec2()); };
  t->set = [t](const TweenValue& v) { t->setVec2({v[0], v[1]}); };
  return h;
}

TweenHandle TweenManager::To(Ref<Object> target, std::function<Color()> get,
                             std::function<void(Color)> set, Color to, float d) {
  TweenHandle h = CustomTween(target, TweenShape::Lerp, Of(to), d, nullptr, nullptr);
  TweenState* t = &slots_[h.index_];
  t->getColor = std::move(get);
  t->setColor = std::move(set);
  t->get = [t](TweenValue& v) { v = Of(t->getColor()); };
  t->set = [t](const TweenValue& v) { t->setColor({v[0], v[1], v[2], v[3]}); };
  return h;
}

TweenHandle TweenManager::Punch(Ref<Object> target, std::function<Vec2()> get,
                                std::function<void(Vec2)> set, Vec2 punch, float d, int vibrato,
                                float elasticity) {
  TweenHandle h = To(target, std::move(get), std::move(set), punch, d);
  TweenState& t = slots_[h.index_];
  // To made a plain lerp; switching the shape before the first step is enough, since the vector it
  // stored as end value is read as the punch.
  t.shape = TweenShape::Punch;
  t.count = std::max(1, vibrato);
  t.elasticity = elasticity;
  return h;
}

TweenHandle TweenManager::Shake(Ref<Object> target, std::function<Vec2()> get,
                                std::function<void(Vec2)> set, float d, float strength, int vibrato,
                                float randomness, bool fadeOut) {
  TweenHandle h = To(target, std::move(get), std::move(set), Vec2{}, d);
  TweenState& t = slots_[h.index_];
  t.shape = TweenShape::Shake;
  t.power = strength;
  t.count = std::max(1, vibrato);
  t.randomness = randomness;
  t.fadeOut = fadeOut;
  return h;
}

TweenSequence TweenManager::Sequence() {
  TweenHandle h = Create(TweenShape::Sequence, TweenProperty::None, nullptr, nullptr, 0);
  // Linear replaces the slot's default easing so the timeline runs at an even pace; another ease
  // would bend time for all the children. The duration starts at 0 and grows as items are added.
  slots_[h.index_].ease = Ease::Linear;
  return TweenSequence(this, h);
}

// ---- lookup and killing ----

TweenHandle TweenManager::HandleOf(const TweenState& t) const {
  return TweenHandle(const_cast<TweenManager*>(this), t.index, t.generation);
}

// The one gate from handle to slot. It gives null for a handle that is empty, belongs to another
// manager, or names a tween that is over, even if its slot is in use again.
TweenState* TweenManager::Find(TweenHandle h) {
  if (h.manager_ != this || h.index_ >= slots_.size()) return nullptr;
  TweenState& t = slots_[h.index_];
  return t.alive && t.generation == h.generation_ ? &t : nullptr;
}

const TweenState* TweenManager::Find(TweenHandle h) const {
  return const_cast<TweenManager*>(this)->Find(h);
}

bool TweenManager::IsRunning(TweenHandle h) const {
  return Find(h) != nullptr;
}

size_t TweenManager::RunningCount() const {
  return liveCount_;
}

void TweenManager::Kill(TweenHandle h, bool complete) {
  TweenState* t = Find(h);
  if (!t) return;
  if (complete) {
    Complete(*t);
  } else {
    Release(*t);
  }
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Goes by index and reads the size each time, because a callback run by Complete may create
  // tweens and so append to running_. Sequences have no target and never match, but their children
  // do.
  for (size_t i = 0; i < running_.size(); ++i) {
    TweenState& t = slots_[running_[i]];
    if (!t.alive || !t.hasTarget || t.targetId != target) continue;
    ++killed;
    if (complete) {
      Complete(t);
    } else {
      Release(t);
    }
  }
  return killed;
}

void TweenManager::KillAll() {
  // Release only marks slots and leaves running_ as it is, so the loop can walk it. Children
  // already released through their sequence return at once when their own turn comes.
  for (uint32_t index : running_) Release(slots_[index]);
  Compact();
}

void TweenManager::Release(TweenState& t) {
  // Makes a second release harmless, so liveCount_ drops once per tween.
  if (!t.alive) return;
  t.alive = false;
  --liveCount_;
  needsCompact_ = true;
  // Callbacks and items stay until Compact: one of them may be the code running now.
  for (const TweenSequenceItem& item : t.items) {
    // A callback item has no child; its index is just the default 0 and must not be followed.
    if (item.callback) continue;
    TweenState& child = slots_[item.index];
    // The child may have been killed earlier and its slot given to an unrelated tween, which must
    // not be released with the sequence.
    if (child.generation == item.generation) Release(child);
  }
}

void TweenManager::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  size_t firstFreed = free_.size();
  // Keeps the order of the remaining tweens, and with it which one writes last when two share a
  // property.
  std::erase_if(running_, [this](uint32_t index) {
    if (slots_[index].alive) return false;
    slots_[index].listed = false;
    free_.push_back(index);
    return true;
  });
  // Cleared in a second pass, once running_ is consistent again, because destroying a callback can
  // run destructors of whatever it captured.
  for (size_t k = firstFreed; k < free_.size(); ++k) {
    TweenState& t = slots_[free_[k]];
    if (t.alive) continue;
    t.get = nullptr;
    t.set = nullptr;
    t.onComplete = nullptr;
    t.getFloat = nullptr;
    t.setFloat = nullptr;
    t.getVec2 = nullptr;
    t.setVec2 = nullptr;
    t.getColor = nullptr;
    t.setColor = nullptr;
    t.items.clear();
    t.target.Reset();
    t.host.Reset();
  }
}

// ---- stepping ----

bool TweenManager::TargetGone(const TweenState& t) const {
  // This test comes first because the next one dereferences the target. A tween with neither
  // target nor host is never gone.
  if (t.hasTarget && !t.target) return true;
  if (t.targetIsComponent && static_cast<const Component*>(t.target.Get())->IsDestroyed()) {
    return true;
  }
  if (!t.hasHost) return false;
  const GameObject* host = t.host.Get();
  return !host || host->IsDestroyed();
}

float TweenManager::TotalTime(const TweenState& t) const {
  // The delay counts once, not per play: delay 0.5, duration 2 and 3 loops give 6.5. An endless
  // tween counts as a single play here, so Step and Complete look at loops before relying on this.
  return t.delay + t.duration * static_cast<float>(std::max(1, t.loops));
}

void TweenManager::Step() {
  const Time& time = engine_.time();
  size_t count = running_.size();  // tweens made by callbacks now start next frame
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = slots_[running_[i]];
    // Children are moved by GotoSequence; stepping them here as well would drive them from two
    // clocks.
    if (!t.alive || t.inSequence) continue;
    if (TargetGone(t)) {
      Release(t);
      continue;
    }
    try {
      t.elapsed += t.realTime ? time.unscaledDeltaTime : time.deltaTime;
      // Three frames of 0.1f add up to about 7e-9 less than a duration of 0.3f; the slack lets the
      // tween complete on that frame rather than one later.
      if (t.loops >= 0 && t.elapsed >= TotalTime(t) - kTimeSlack) {
        Complete(t);
      } else {
        Goto(t, t.elapsed);
      }
    } catch (const std::exception& e) {
      // A throwing getter or setter ends only its own tween; the loop goes on with the rest.
      engine_.log().Exception(e.what(), "tween");
      Release(t);
    } catch (...) {
      engine_.log().Exception("unknown exception", "tween");
      Release(t);
    }
  }
  Compact();
}

// Puts the tween at an absolute time counted from before its delay, so a sequence can move a child
// to any point and not only onward.
void TweenManager::Goto(TweenState& t, double time) {
  if (time < t.delay) return;
  // The start value is read once, when the delay is over, so changes made to the object during the
  // delay are taken into account. Later plays reuse it.
  if (!t.started) {
    t.started = true;
    Capture(t);
  }
  double local = time - t.delay;
  int plays = t.loops < 0 ? INT_MAX : std::max(1, t.loops);
  int play = 0;
  float p = 1;
  // With no duration there is no division: p stays 1 and the last play is taken, so a Yoyo tween
  // of 2 loops ends back at its start.
  if (t.duration <= 0) {
    play = t.loops < 0 ? 0 : plays - 1;
  } else if (t.loops >= 0 && local >= static_cast<double>(t.duration) * plays) {
    play = plays - 1;
  } else {
    // With duration 2 and local time 5, floor(2.5) makes this play 2 and p = (5 - 4) / 2 = 0.5.
    // The cap keeps the cast to int within range on a very long endless run.
    double loops = std::floor(local / t.duration);
    play = static_cast<int>(std::min(loops, static_cast<double>(INT_MAX - 1)));
    p = static_cast<float>((local - loops * t.duration) / t.duration);
  }
  // Odd plays run backward. A Yoyo tween of 2 loops ends in play 1 with p = 1, which becomes 0,
  // the start value.
  if (t.loopType == LoopType::Yoyo && play % 2 == 1) p = 1 - p;
  if (t.shape == TweenShape::Sequence) {
    // The ease bends the sequence's own time; each child then applies its own ease to the result.
    GotoSequence(t, Evaluate(t.ease, p) * t.duration, play);
  } else {
    Apply(t, p);
  }
}

void TweenManager::Capture(TweenState& t) {
  if (t.shape == TweenShape::Sequence) return;
  Read(t, t.from);
  // Turns the offset into an absolute end value: start 10 and offset 5 give 15. It must happen
  // once only, which the started flag in the callers ensures.
  if (t.relative && UsesEndValue(t.shape)) {
    for (size_t i = 0; i < t.to.size(); ++i) t.to[i] += t.from[i];
  }
}

void TweenManager::Apply(TweenState& t, float p) {
  TweenValue v = t.from;
  switch (t.shape) {
    case TweenShape::Lerp:
    case TweenShape::Jump: {
      // A jump takes both its path and its arc from the eased progress, so height and travel stay
      // in step. Punch and shake below use the raw progress and ignore the ease.
      float e = Evaluate(t.ease, p);
      for (size_t i = 0; i < v.size(); ++i) v[i] = t.from[i] + (t.to[i] - t.from[i]) * e;
      if (t.shape == TweenShape::Jump) v[1] += t.power * JumpArc(e, t.count);
      break;
    }
    case TweenShape::Punch: {
      float c = PunchCurve(p, t.count, t.elasticity);
      for (size_t i = 0; i < v.size(); ++i) v[i] = t.from[i] + t.to[i] * c;
      break;
    }
    case TweenShape::Shake: {
      Vec2 o = ShakeOffset(p, t.seed, t.power, t.count, t.randomness, t.fadeOut);
      v[0] += o.x;
      // A rotation is one number, so a shake uses just the x offset as its angle.
      if (t.property != TweenProperty::Rotation) v[1] += o.y;
      break;
    }
    case TweenShape::Sequence:
      return;
  }
  Write(t, v);
}

void TweenManager::Read(TweenState& t, TweenValue& out) {
  out = {};
  GameObject* o = t.host.Get();
  switch (t.property) {
    case TweenProperty::Position:
    case TweenProperty::PositionX:
    case TweenProperty::PositionY: {
      Vec2 p = o->Position();
      // X can be read as the whole vector since x is already element 0; Y has to be moved there to
      // line up with its end value.
      out = t.property == TweenProperty::PositionY ? Of(p.y) : Of(p);
      break;
    }
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalPositionX:
      out = Of(o->localPosition);
      break;
    case TweenProperty::LocalPositionY:
      out = Of(o->localPosition.y);
      break;
    case TweenProperty::Scale:
    case TweenProperty::ScaleX:
      out = Of(o->localScale);
      break;
    case TweenProperty::ScaleY:
      out = Of(o->localScale.y);
      break;
    case TweenProperty::Rotation:
      out = Of(o->rotation);
      break;
    case TweenProperty::Custom:
      if (t.get) t.get(out);
      break;
    case TweenProperty::None:
      break;
  }
}

void TweenManager::Write(TweenState& t, const TweenValue& v) {
  GameObject* o = t.host.Get();
  switch (t.property) {
    case TweenProperty::Position:
      o->SetPosition({v[0], v[1]});
      break;
    case TweenProperty::PositionX:
      // The other axis is read afresh on each write, so an X tween and a Y tween can run on one
      // object without undoing each other.
      o->SetPosition({v[0], o->Position().y});
      break;
    case TweenProperty::PositionY:
      o->SetPosition({o->Position().x, v[0]});
      break;
    case TweenProperty::LocalPosition:
      o->localPosition = {v[0], v[1]};
      break;
    case TweenProperty::LocalPositionX:
      o->localPosition = {v[0], o->localPosition.y};
      break;
    case TweenProperty::LocalPositionY:
      o->localPosition = {o->localPosition.x, v[0]};
      break;
    case TweenProperty::Scale:
      o->localScale = {v[0], v[1]};
      break;
    case TweenProperty::ScaleX:
      o->localScale = {v[0], o->localScale.y};
      break;
    case TweenProperty::ScaleY:
      o->localScale = {o->localScale.x, v[0]};
      break;
    case TweenProperty::Rotation:
      o->rotation = v[0];
      break;
    case TweenProperty::Custom:
      if (t.set) t.set(v);
      break;
    case TweenProperty::None:
      break;
  }
}

void TweenManager::Complete(TweenState& t) {
  // Also reached from Kill and KillTarget, where no step has just checked the target, so it is
  // checked here before anything is written.
  if (TargetGone(t)) {
    Release(t);
    return;
  }
  if (t.loops >= 0) {
    // A tween still in its delay is started by this call: it reads its start value and goes
    // straight to its last play.
    Goto(t, TotalTime(t));
  } else {
    GotoEndOfPlay(t);
  }
  if (!t.alive) return;  // a callback of a sequence killed it
  // Taken out of the slot and run after Release, so the callback sees the tween as over and may
  // create or kill tweens without its own function being cleared while it runs.
  std::function<void()> callback = std::move(t.onComplete);
  Release(t);
  RunCallback(callback);
}

// An endless tween completes at the end of the play it is in.
void TweenManager::GotoEndOfPlay(TweenState& t) {
  if (!t.started) {
    t.started = true;
    Capture(t);
  }
  double local = std::max(0.0, t.elapsed - t.delay);
  // Only whether the play is odd matters, and fmod keeps the number small enough for int. An odd
  // Yoyo play ends at the start value, hence p = 0 below.
  int play = t.duration > 0 ? static_cast<int>(std::fmod(std::floor(local / t.duration), 2.0)) : 0;
  float p = t.loopType == LoopType::Yoyo && play == 1 ? 0.f : 1.f;
  if (t.shape == TweenShape::Sequence) {
    // Passing lastPlay keeps the done marks, so callbacks that already fired in this play do not
    // fire again.
    GotoSequence(t, p * t.duration, t.lastPlay);
  } else {
    Apply(t, p);
  }
}

void TweenManager::RunCallback(std::function<void()>& callback) {
  if (callback) engine_.Guard("tween callback", callback);
}

// ---- sequences ----

void TweenManager::GotoSequence(TweenState& s, float localTime, int play) {
  bool backward = s.loopType == LoopType::Yoyo && play % 2 == 1;
  if (play != s.lastPlay) {
    s.lastPlay = play;
    for (TweenSequenceItem& item : s.items) item.done = false;
    // A restarted play puts its tweens back at their start, the earliest last so it wins.
    for (size_t k = s.items.size(); k-- > 0 && s.loopType == LoopType::Restart;) {
      TweenState& c = slots_[s.items[k].index];
      if (!s.items[k].callback && c.alive && c.started) Goto(c, c.delay);
    }
  }
  // Items are reached by index and the size is read each round, as a callback may add items; one
  // may also kill the sequence, which ends the loop.
  for (size_t k = 0; k < s.items.size() && s.alive; ++k) {
    if (s.items[k].callback) {
      // Callbacks fire on forward plays only, at most once per play, even when a long frame passes
      // well beyond their time.
      if (backward || s.items[k].done || localTime < s.items[k].at) continue;
      s.items[k].done = true;
      std::function<void()> callback = s.items[k].callback;  // the items may grow under it
      RunCallback(callback);
      continue;
    }
    TweenState& c = slots_[s.items[k].index];
    // A child killed on its own is skipped, and the generation keeps the sequence from driving a
    // tween that has since taken the slot.
    if (!c.alive || c.generation != s.items[k].generation) continue;
    if (TargetGone(c)) {
      Release(c);
      continue;
    }
    double local = static_cast<double>(localTime) - s.items[k].at;
    // A child not yet reached is left alone, because Goto would read its start value before the
    // earlier items have moved the object.
    if (local < 0 && !c.started) continue;
    double total = TotalTime(c);
    // Going forward, finished children are held at their total time and written again on each
    // step; a later item on the same property wins by coming after them.
    Goto(c, std::clamp(local, 0.0, total));
    if (!backward && !s.items[k].done && local >= total - kTimeSlack && s.alive) {
      s.items[k].done = true;
      // Copied, not moved, since the child stays alive and may complete again in a later play. It
      // is released together with its sequence.
      std::function<void()> callback = c.onComplete;
      RunCallback(callback);
    }
  }
}

void TweenManager::AddToSequence(TweenSequence& sequence, float at, TweenHandle child) {
  TweenState* s = Find(sequence.handle_);
  TweenState* c = Find(child);
  // A tween can belong to one sequence only and not to itself. A sequence is accepted as a child,
  // as Goto handles it like any other tween.
  if (!s || !c || c == s || c->inSequence) {
    engine_.log().Error("tween sequence: the tween to add is not a free running tween");
    return;
  }
  // From here on Step passes the child by, and its time comes from the sequence.
  c->inSequence = true;
  c->elapsed = 0;
  TweenSequenceItem item;
  item.at = std::max(0.f, at);
  item.index = c->index;
  item.generation = c->generation;
  s->items.push_back(std::move(item));
  s->lastStart = std::max(0.f, at);
  // Measured now, so the child's delay and loops must be set before it is added. With 3 seconds so
  // far, a child at 2 with delay 0.5 and duration 2 makes it 4.5.
  s->duration = std::max(s->duration, s->lastStart + TotalTime(*c));
}

void TweenManager::AddCallback(TweenSequence& sequence, std::function<void()> callback) {
  TweenState* s = Find(sequence.handle_);
  // An empty callback must not become an item: GotoSequence tells the two kinds apart by whether
  // the callback is set and would take it for a child in slot 0.
  if (!s || !callback) return;
  TweenSequenceItem item;
  // Placed at the current end without lengthening the timeline, so callbacks added in a row share
  // one time and fire in the order added.
  item.at = s->duration;
  item.callback = std::move(callback);
  s->items.push_back(std::move(item));
}

void TweenManager::AddInterval(TweenSequence& sequence, float seconds) {
  // A pause needs no item, just a later end: after 2 seconds of tweens and an interval of 1, the
  // next callback is placed at 3. A negative length adds nothing.
  if (TweenState* s = Find(sequence.handle_)) s->duration += std::max(0.f, seconds);
}

}  // namespace engine
