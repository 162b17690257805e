#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/input/ButtonState.h"
#include "engine/input/InputBinding.h"

namespace engine {

class Input;
class InputActionMap;

enum class ActionType { Button, Value, Vector2 };

// A named action read from its bindings. Reads are of the current frame; a disabled map's
// actions read as idle. Look actions up once and keep the pointer: they live as long as
// the Input that owns them.
class InputAction {
 public:
  InputAction(Input& input, InputActionMap& map, std::string name, ActionType type);

  const std::string& name() const { return name_; }
  ActionType type() const { return type_; }
  InputActionMap& map() const { return map_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }
  void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }

  // Drives the action as a control would, for scripts and tests: down with a value
  // (buttons read 1), then up. Edges follow the same frame rules as keys.
  void Inject(bool down, Vec2 value = {1, 0});

  bool IsPressed() const;
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  // Button: pressed this frame; Value and Vector2: performed (changed to non-zero) this frame.
  bool Triggered() const;
  float ReadValue() const;  // Button 0/1, Value its float, Vector2 its length
  Vec2 ReadVector2() const;
  // Which of up, down, left and right is held, each read on its own: opposite keys do not
  // cancel as they do in ReadVector2. Sticks and on-screen sticks count past half a push.
  std::array<bool, 4> ReadHeldDirections() const;

  // Button: on press / release. Value and Vector2: on each change to a non-zero value / back
  // to zero. Raised once per frame when the frame's input is evaluated.
  Event<const InputAction&> OnPerformed;
  Event<const InputAction&> OnCanceled;

 private:
  friend class Input;
  struct Sample {
    Vec2 value;
    float scalar = 0;
    bool held = false;        // a digital control is down
    bool startHeld = false;   // a digital control was down when the frame began
    bool pressEdge = false;   // a digital control went down this frame
    bool analogHeld = false;  // an axis or stick is past its press point
  };
  Sample SampleNow() const;
  Sample SampleBinding(const InputBinding& b) const;
  // Computes this frame's state and which events are due.
  void Evaluate(bool enabled);
  void EvaluateButton(const Sample& s);
  void EvaluateValue(const Sample& s);
  void RaiseDue();

  Input& input_;
  InputActionMap& map_;
  std::string name_;
  ActionType type_;
  std::vector<InputBinding> bindings_;
  Vec2 value_;
  Vec2 lastValue_;
  float scalar_ = 0;
  bool lastAnalogHeld_ = false;
  bool duePerformed_ = false;
  bool dueCanceled_ = false;
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool performed_ = false;
  ButtonState injected_;
  Vec2 injectedValue_;
};

}  // namespace engine
