#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/ButtonState.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

namespace engine {

class Engine;
class DataNode;

// The input model: key, gamepad, pointer and on-screen control states per frame, typed text,
// and action maps read from a bindings file. Back ends write device states; the game reads.
//
// Frames: BeginFrame starts one; writes made before the frame's input was first read count
// for this frame, writes made after it (or between frames) count for the next one. A press
// counts for the frame it lands in: a control pressed and released within one frame reads
// pressed and held in that frame and released in the next (keys, pad and mouse buttons,
// pointers and on-screen buttons alike), so no tap is lost to a reader of held states.
class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Called by the engine at the very start of each frame, before devices are polled.
  void BeginFrame();
  // After the devices were polled: evaluates the actions and raises their events. Reads do
  // it on demand too, so calling it is optional.
  void Update();
  // After the frame: from now on writes count for the next frame.
  void EndFrame();

  // Keyboard.
  void SetKey(Key key, bool down);
  bool GetKey(Key key) const;      // held
  bool GetKeyDown(Key key) const;  // pressed this frame
  bool GetKeyUp(Key key) const;    // released this frame
  bool AnyKeyPressedThisFrame() const;
  // Lets go of every key and button (the window lost focus).
  void ReleaseAll();

  // Gamepads, merged: any connected pad drives the same controls. Stick y runs up.
  void SetGamepadButton(GamepadButton button, bool down);
  bool GetGamepadButton(GamepadButton button) const;
  bool GetGamepadButtonDown(GamepadButton button) const;
  bool GetGamepadButtonUp(GamepadButton button) const;
  void SetGamepadAxis(GamepadAxis axis, float value);  // clamped to the axis's range
  float GetGamepadAxis(GamepadAxis axis) const;        // raw
  Vec2 ReadStick(GamepadStick stick) const;            // dead zone applied, length <= 1
  void SetStickDeadZone(float radius) { deadZone_ = radius; }
  float stickDeadZone() const { return deadZone_; }
  void SetGamepadCount(int count) { gamepadCount_ = count; }
  int gamepadCount() const { return gamepadCount_; }

  // Pointers: the mouse is id -1, touch fingers their own ids. Reference pixels, y down.
  void SetPointer(int id, Vec2 position, bool down);
  void RemovePointer(int id);  // the mouse left the window
  // Released pointers stay listed for the frame of their release.
  const std::vector<Pointer>& Pointers() const;
  const Pointer* FindPointer(int id) const;

  // Mouse buttons (the mouse's pointer says where) and the wheel turned this frame.
  void SetMouseButton(MouseButton button, bool down);
  bool GetMouseButton(MouseButton button) const;
  bool GetMouseButtonDown(MouseButton button) const;
  bool GetMouseButtonUp(MouseButton button) const;
  void AddScroll(Vec2 delta);
  Vec2 Scroll() const;
  // Where the mouse is, else the first finger; (0, 0) when there is no pointer.
  Vec2 PrimaryPointerPosition() const;

  // On-screen controls, named as bindings name them ("<OnScreen>/Stick").
  void SetVirtualVector(std::string_view control, Vec2 value);
  void SetVirtualButton(std::string_view control, bool down);
  Vec2 GetVirtualVector(std::string_view control) const;
  bool GetVirtualButton(std::string_view control) const;
  // The slot of a control (made on first use); bindings keep slots, not names.
  int VirtualControlIndex(std::string_view control);

  // Text typed this frame (UTF-8), for input fields.
  void AddText(std::string_view text);
  const std::string& TextTyped() const;

  // Action maps. Loading adds the maps of a bindings file; errors throw ContentError naming
  // the file and the entry, and leave the maps loaded so far unchanged.
  void LoadBindings(const DataNode& root);
  void LoadBindingsFile(const std::string& path);
  // Finds or makes the map of that set and name.
  InputActionMap& AddMap(std::string name, std::string set = "");
  InputActionMap* FindMap(std::string_view set, std::string_view name) const;
  // "Set.Map", or "Map": the first map of that name in load order.
  InputActionMap* FindMap(std::string_view name) const;
  // "Set.Map/Action", "Map/Action", or an action name searched through all maps in load order.
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }

 private:
  friend class InputAction;
  struct VirtualControl {
    std::string name;
    Vec2 vector;
    ButtonState button;
  };
  struct PointerSlot {
    Pointer pointer;
    ButtonState state;
    bool present = true;
  };
  const ButtonState& Button(ButtonRef ref) const;
  Vec2 VirtualVectorAt(int index) const;
  int FindVirtual(std::string_view control) const;
  // A read of this frame's state: later writes go to the next frame.
  void MarkRead() const;
  bool WritesToNext() const { return frameRead_; }
  void EnsureEvaluated() const;
  void EvaluateActions();
  void SyncPointers();
  void NewPointerFrame(bool keep);

  Engine& engine_;
  std::array<ButtonState, kKeyCount> keys_{};
  std::array<ButtonState, kGamepadButtonCount> pads_{};
  std::array<float, kGamepadAxisCount> axes_{};
  std::array<ButtonState, kMouseButtonCount> mouse_{};
  Vec2 scroll_;
  Vec2 nextScroll_;
  std::vector<VirtualControl> virtuals_;
  std::vector<PointerSlot> pointerSlots_;
  std::vector<Pointer> pointers_;
  std::string text_;
  std::string nextText_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  float deadZone_ = 0.125f;
  int gamepadCount_ = 0;
  long frame_ = 0;
  long evaluatedFrame_ = -1;
  mutable bool frameRead_ = false;
  bool endFrameCalled_ = false;  // the engine marks frame ends: no need to guess from reads
  ButtonState none_;
};

}  // namespace engine
