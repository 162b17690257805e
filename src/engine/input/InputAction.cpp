/*
 * Turns the bound controls and injected input into one action's state for the frame. Evaluate
 * merges the sources in SampleNow, then applies the rules for buttons or for values, and leaves
 * events marked as due; RaiseDue sends them later. The public reads first ask Input to evaluate
 * the frame, so they work without a call to Update. State from the previous evaluation,
 * lastAnalogHeld_ and lastValue_, supplies the edges that analog controls do not carry themselves.
 */
#include "engine/input/InputAction.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"

namespace engine {

namespace {

// An analog control counts as held from this deflection on, the value itself included.
constexpr float kPressPoint = 0.5f;
constexpr float kIdle = 1e-4f;

}  // namespace

InputAction::InputAction(Input& input, InputActionMap& map, std::string name, ActionType type)
    : input_(input), map_(map), name_(std::move(name)), type_(type) {}

bool InputAction::IsPressed() const {
  input_.EnsureEvaluated();
  return held_;
}

bool InputAction::WasPressedThisFrame() const {
  input_.EnsureEvaluated();
  return pressed_;
}

bool InputAction::WasReleasedThisFrame() const {
  input_.EnsureEvaluated();
  return released_;
}

bool InputAction::Triggered() const {
  input_.EnsureEvaluated();
  return performed_;
}

float InputAction::ReadValue() const {
  input_.EnsureEvaluated();
  return scalar_;
}

Vec2 InputAction::ReadVector2() const {
  input_.EnsureEvaluated();
  return value_;
}

std::array<bool, 4> InputAction::ReadHeldDirections() const {
  input_.EnsureEvaluated();
  // Order is up, down, left, right, the same as a composite's parts. Opposite directions can both
  // be true here, while in the action's value they cancel out.
  std::array<bool, 4> held{};
  if (!map_.enabled()) return held;
  auto addVector = [&held](Vec2 v) {
    held[0] = held[0] || v.y >= kPressPoint;
    held[1] = held[1] || v.y <= -kPressPoint;
    held[2] = held[2] || v.x <= -kPressPoint;
    held[3] = held[3] || v.x >= kPressPoint;
  };
  if (injected_.held) addVector(injectedValue_);
  for (const auto& b : bindings_) {
    if (b.source == InputBinding::Source::Composite) {
      for (size_t i = 0; i < 4; ++i) held[i] = held[i] || input_.Button(b.parts[i]).held;
    } else if (b.source == InputBinding::Source::Stick) {
      addVector(input_.ReadStick(b.stick));
    } else if (b.source == InputBinding::Source::VirtualVector) {
      addVector(input_.VirtualVectorAt(b.virtualIndex));
    }
  }
  return held;
}

// Digital sources bring their own edges from ButtonState. Analog ones only report analogHeld, and
// scroll and pointer position never count as held.
InputAction::Sample InputAction::SampleBinding(const InputBinding& b) const {
  Sample s;
  switch (b.source) {
    case InputBinding::Source::Button: {
      const ButtonState& st = input_.Button(b.button);
      s.held = st.held;
      s.startHeld = st.StartHeld();
      s.pressEdge = st.pressed;
      s.value = {st.held ? 1.f : 0.f, 0};
      s.scalar = s.value.x;
      break;
    }
    case InputBinding::Source::Axis:
      s.scalar = input_.GetGamepadAxis(b.axis);
      s.value = {s.scalar, 0};
      s.analogHeld = std::fabs(s.scalar) >= kPressPoint;
      break;
    case InputBinding::Source::Stick:
    case InputBinding::Source::VirtualVector:
      s.value = b.source == InputBinding::Source::Stick ? input_.ReadStick(b.stick)
                                                        : input_.VirtualVectorAt(b.virtualIndex);
      s.scalar = s.value.Length();
      s.analogHeld = s.scalar >= kPressPoint;
      break;
    case InputBinding::Source::Scroll:
    case InputBinding::Source::PointerPosition:
      s.value = b.source == InputBinding::Source::Scroll ? input_.Scroll()
                                                         : input_.PrimaryPointerPosition();
      s.scalar = s.value.Length();
      break;
    case InputBinding::Source::Composite: {
      float part[4];
      for (int i = 0; i < 4; ++i) {
        const ButtonState& st = input_.Button(b.parts[i]);
        part[i] = st.held ? 1.f : 0.f;
        s.held = s.held || st.held;
        s.startHeld = s.startHeld || st.StartHeld();
        s.pressEdge = s.pressEdge || st.pressed;
      }
      // Up and right together give (1, 1), normalized to about (0.71, 0.71); up and down together
      // give zero although held stays true.
      Vec2 v{part[3] - part[2], part[0] - part[1]};
      // Diagonals are as fast as straight moves.
      s.value = v.SqrLength() > 1.f ? v.Normalized() : v;
      s.scalar = s.value.Length();
      break;
    }
  }
  return s;
}

void InputAction::Inject(bool down, Vec2 value) {
  injected_.Set(down, input_.WritesToNext());
  // A release leaves the value alone, because a tap injected within one frame still reads held for
  // that frame and needs it.
  if (down) injectedValue_ = type_ == ActionType::Button ? Vec2{1, 0} : value;
}

// Flags are combined over all sources, but value and scalar come from the single strongest one. On
// a tie the earlier source stays, with injected input first.
InputAction::Sample InputAction::SampleNow() const {
  Sample best;
  bool held = injected_.held, startHeld = injected_.StartHeld(), edge = injected_.pressed;
  bool analog = false;
  if (injected_.held) {
    best.value = injectedValue_;
    best.scalar = type_ == ActionType::Value ? injectedValue_.x : injectedValue_.Length();
  }
  for (const auto& b : bindings_) {
    Sample s = SampleBinding(b);
    held = held || s.held;
    startHeld = startHeld || s.startHeld;
    edge = edge || s.pressEdge;
    analog = analog || s.analogHeld;
    // The strongest control wins, so an idle stick does not mask the keyboard.
    if (std::fabs(s.scalar) > std::fabs(best.scalar)) best = s;
  }
  // Written after the loop because taking over a stronger sample also overwrites the flags. With
  // the combined startHeld, a second key pressed while the first is held is no new press.
  best.held = held;
  best.startHeld = startHeld;
  best.pressEdge = edge;
  best.analogHeld = analog;
  return best;
}

void InputAction::Evaluate(bool enabled) {
  duePerformed_ = false;
  dueCanceled_ = false;
  if (!enabled) {
    // Switching a map off lets go of its actions.
    bool wasActive = held_ || value_.SqrLength() > kIdle * kIdle;
    pressed_ = false;
    performed_ = false;
    // Must read held_ before it is cleared. The next evaluation finds it false, so the release
    // shows for one frame.
    released_ = held_;
    held_ = false;
    // After the map is switched on again, a stick still pushed counts as a new press for a button
    // action, while a key still held does not.
    lastAnalogHeld_ = false;
    value_ = lastValue_ = {};
    scalar_ = 0;
    dueCanceled_ = wasActive;
    return;
  }
  Sample s = SampleNow();
  if (type_ == ActionType::Button) {
    EvaluateButton(s);
  } else {
    EvaluateValue(s);
  }
}

void InputAction::EvaluateButton(const Sample& s) {
  // For a trigger reading 0.3, 0.6, 0.7, 0.4 over four frames, the press falls on 0.6 and the
  // release on 0.4.
  bool start = s.startHeld || lastAnalogHeld_;
  held_ = s.held || s.analogHeld;
  // A press and release within one frame is still a press (and a release).
  pressed_ = !start && (held_ || s.pressEdge);
  released_ = !held_ && (start || s.pressEdge);
  performed_ = pressed_;
  duePerformed_ = pressed_;
  dueCanceled_ = released_;
  lastAnalogHeld_ = s.analogHeld;
  scalar_ = held_ ? 1.f : 0.f;
  value_ = {scalar_, 0};
}

void InputAction::EvaluateValue(const Sample& s) {
  value_ = s.value;
  scalar_ = type_ == ActionType::Vector2 ? s.value.Length() : s.scalar;
  bool active = std::fabs(scalar_) > kIdle;
  bool wasActive = lastValue_.SqrLength() > kIdle * kIdle;
  bool changed = value_.x != lastValue_.x || value_.y != lastValue_.y;
  held_ = active;
  // The second case covers opposite keys pressed together: the value stays zero, yet the action
  // reports a press and a release.
  pressed_ = (active && !wasActive) || (!active && !s.startHeld && s.pressEdge);
  released_ = (!active && wasActive) || (!active && !s.startHeld && s.pressEdge);
  // A value going 0, 0.5, 0.5, 0 performs once, stays silent while unchanged, then cancels.
  performed_ = active && changed;
  duePerformed_ = performed_;
  dueCanceled_ = !active && wasActive;
  lastValue_ = value_;
}

void InputAction::RaiseDue() {
  if (duePerformed_) OnPerformed.Invoke(*this);
  if (dueCanceled_) OnCanceled.Invoke(*this);
  // Cleared so that another call before the next Evaluate raises nothing.
  duePerformed_ = dueCanceled_ = false;
}

}  // namespace engine
