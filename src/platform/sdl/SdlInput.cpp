/*
 * Translates SDL events into calls on the engine's input. HandleEvent sorts them by type to a
 * handler for keys, mouse, fingers or pads, and positions are converted with the view last given
 * to SetView. BeginFrame has to run once a frame before the events, because it counts polls to
 * decide when a lifted finger's id is free, and its first call starts controller support. Finger
 * entries, open pads and the left mouse button are remembered between events.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace platform {

namespace {

using engine::Key;

// Key positions, so WASD stays WASD on any layout.

Key KeyFromScancode(SDL_Scancode code) {
  // These three ranges are mapped by offset, so the engine's keys must run consecutively in SDL's
  // order within each: C is A plus 2 on both sides.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  // SDL places 0 after 9, outside the 1 to 9 range above, so it gets its own case.
  switch (code) {
    case SDL_SCANCODE_0:
      return Key::Digit0;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_INSERT:
      return Key::Insert;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_PAGEUP:
      return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::PageDown;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::RightBracket;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return Key::Quote;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_BACKSLASH:
      return Key::Backslash;
    case SDL_SCANCODE_GRAVE:
      return Key::Backquote;
    case SDL_SCANCODE_KP_ENTER:
      return Key::KeypadEnter;
    default:
      // HandleKey drops None; any characters such a key types still arrive through SDL_TEXTINPUT.
      return Key::None;
  }
}

engine::GamepadButton PadButtonFromSdl(Uint8 button) {
  using B = engine::GamepadButton;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return B::South;
    case SDL_CONTROLLER_BUTTON_B:
      return B::East;
    case SDL_CONTROLLER_BUTTON_X:
      return B::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return B::North;
    case SDL_CONTROLLER_BUTTON_START:
      return B::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return B::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return B::Guide;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return B::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return B::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return B::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return B::RightStickPress;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return B::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return B::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return B::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return B::DPadRight;
    default:
      return B::Count;
  }
}

}  // namespace

// Closing pads needs a running SDL, so this object has to be destroyed before SDL shuts down.
SdlInput::~SdlInput() {
  for (auto* c : controllers_) SDL_GameControllerClose(c);
}

void SdlInput::BeginFrame(engine::Engine& engine) {
  (void)engine;
  // A finger lifted in the frame it touched down is still shown down there and released in
  // the next: its id stays taken until then, so a new finger cannot take over its pointer.
  for (auto& f : fingers_) {
    if (f.pollsSinceLift >= 0) ++f.pollsSinceLift;
  }
  // A lift sets the count to 0 during its frame, the next BeginFrame makes it 1 and the one after
  // makes it 2, which frees the id. A finger still down stays at -1 and is not counted.
  std::erase_if(fingers_, [](const Finger& f) { return f.pollsSinceLift >= 2; });
  if (controllersReady_) return;
  // Set before the attempt, so a failed start is not tried again every frame.
  controllersReady_ = true;
  // Pads present now arrive as "device added" events, like ones plugged in later.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::HandleEvent(const SDL_Event& e, engine::Engine& engine) {
  auto& in = engine.input();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e.key, engine);
      break;
    case SDL_TEXTINPUT:
      // Typed characters come from here, with layout and modifiers applied, and not from the key
      // positions in HandleKey.
      in.AddText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      HandleMouse(e, engine);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e.tfinger, engine);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandleController(e, engine);
      break;
    case SDL_WINDOWEVENT:
      // Releases made while another window has the focus may not reach this one, so held inputs
      // are let go now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.ReleaseAll();
      // Otherwise the last position would linger as if the mouse still hovered there; the next
      // motion event puts the pointer back.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) in.RemovePointer(engine::Pointer::kMouseId);
      break;
    default:
      break;
  }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& e, engine::Engine& engine) {
  if (e.repeat) return;
  Key key = KeyFromScancode(e.keysym.scancode);
  if (key != Key::None) engine.input().SetKey(key, e.type == SDL_KEYDOWN);
}

// With a window 640 points and 1280 pixels wide and a uiScale of 4, x = 100 becomes 100 * 2 / 4 =
// 50.
engine::Vec2 SdlInput::FromWindow(float x, float y, Uint32 windowId) const {
  // Events come in window points; the view is in drawable pixels (they differ on high-DPI).
  float ratioX = 1, ratioY = 1;
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    // If the window has no size or no view is set yet, the ratios stay 1, which also avoids
    // dividing by zero.
    if (ww > 0 && wh > 0 && view_.windowWidth > 0) {
      ratioX = static_cast<float>(view_.windowWidth) / static_cast<float>(ww);
      ratioY = static_cast<float>(view_.windowHeight) / static_cast<float>(wh);
    }
  }
  float scale = view_.uiScale > 0 ? view_.uiScale : 1.f;
  return {x * ratioX / scale, y * ratioY / scale};
}

void SdlInput::HandleMouse(const SDL_Event& e, engine::Engine& engine) {
  auto& in = engine.input();
  if (e.type == SDL_MOUSEWHEEL) {
    in.AddScroll({e.wheel.preciseX, e.wheel.preciseY});
    return;
  }
  // Touches also arrive as mouse events; the finger events already carry them.
  Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
  if (which == SDL_TOUCH_MOUSEID) return;
  if (e.type == SDL_MOUSEMOTION) {
    // SetPointer takes the button state along with the position, so a drag has to repeat the
    // remembered left button.
    in.SetPointer(engine::Pointer::kMouseId,
                  FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y),
                             e.motion.windowID),
                  mouseDown_);
    return;
  }
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  engine::MouseButton button = e.button.button == SDL_BUTTON_LEFT     ? engine::MouseButton::Left
                               : e.button.button == SDL_BUTTON_RIGHT  ? engine::MouseButton::Right
                               : e.button.button == SDL_BUTTON_MIDDLE ? engine::MouseButton::Middle
                                                                      : engine::MouseButton::Count;
  in.SetMouseButton(button, down);
  // Only the left button presses the pointer; the others are reported through SetMouseButton
  // alone.
  if (button != engine::MouseButton::Left) return;
  mouseDown_ = down;
  in.SetPointer(
      engine::Pointer::kMouseId,
      FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.button.windowID),
      down);
}

// Gives the engine id of a finger that is down, or -1 if it is unknown and create is false.
// Entries of lifted fingers are passed over but still hold their ids: with 0 and 2 taken, a new
// finger gets 1.
int SdlInput::FingerId(SDL_FingerID sdlId, bool create) {
  for (const auto& f : fingers_) {
    if (f.sdlId == sdlId && f.pollsSinceLift < 0) return f.id;
  }
  if (!create) return -1;
  int id = 0;  // the smallest id not in use, so ids stay small
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
    ++id;
  fingers_.push_back({sdlId, id, -1});
  return id;
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& e, engine::Engine& engine) {
  int id = FingerId(e.fingerId, e.type == SDL_FINGERDOWN);
  // Only a touch-down creates an id. A motion or lift of an unknown finger ends here, since -1
  // passed on would move the mouse pointer.
  if (id < 0) return;
  // Finger positions are 0..1 of the window.
  float scale = view_.uiScale > 0 ? view_.uiScale : 1.f;
  // At x = 0.5 in a view 1152 pixels wide with a uiScale of 4, the pointer is at 576 / 4 = 144.
  engine::Vec2 pos{e.x * static_cast<float>(view_.windowWidth) / scale,
                   e.y * static_cast<float>(view_.windowHeight) / scale};
  bool down = e.type != SDL_FINGERUP;
  engine.input().SetPointer(id, pos, down);
  if (!down) {
    for (auto& f : fingers_) {
      // Starts the count that BeginFrame continues. The test for a negative count spares an older
      // entry with the same SDL id that is already waiting to be freed.
      if (f.sdlId == e.fingerId && f.pollsSinceLift < 0) f.pollsSinceLift = 0;
    }
  }
}

void SdlInput::AddController(int deviceIndex, engine::Engine& engine) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    engine.log().Error(std::string("cannot open game controller: ") + SDL_GetError());
    return;
  }
  // Device indices shift as pads come and go; the instance id stays with a pad while it is
  // connected, so pads are compared by that.
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  for (auto* known : controllers_) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(known)) == id) {
      SDL_GameControllerClose(c);  // opened twice: drop the extra reference
      return;
    }
  }
  controllers_.push_back(c);
  engine.input().SetGamepadCount(static_cast<int>(controllers_.size()));
}

void SdlInput::RemoveController(SDL_JoystickID id, engine::Engine& engine) {
  auto it = std::find_if(controllers_.begin(), controllers_.end(), [id](SDL_GameController* c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
  });
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(*it);
  // Leaving the entry in the list after closing would make the destructor close the pad again.
  controllers_.erase(it);
  auto& in = engine.input();
  in.SetGamepadCount(static_cast<int>(controllers_.size()));
  // An unplugged pad must not leave a stick pushed or a button held.
  for (size_t b = 0; b < engine::kGamepadButtonCount; ++b)
    in.SetGamepadButton(static_cast<engine::GamepadButton>(b), false);
  for (size_t a = 0; a < engine::kGamepadAxisCount; ++a)
    in.SetGamepadAxis(static_cast<engine::GamepadAxis>(a), 0);
}

void SdlInput::HandleController(const SDL_Event& e, engine::Engine& engine) {
  auto& in = engine.input();
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // SDL puts a device index in this field for an added pad, but an instance id for a removed
      // one.
      AddController(e.cdevice.which, engine);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(e.cdevice.which, engine);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      engine::GamepadButton b = PadButtonFromSdl(e.cbutton.button);
      // All pads drive one shared set of buttons and axes: no pad number is passed.
      in.SetGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // Full deflection, 32767, becomes 1 and 16384 about 0.5. No dead zone is applied here.
      float v = static_cast<float>(e.caxis.value) / 32767.f;
      using A = engine::GamepadAxis;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
          in.SetGamepadAxis(A::LeftX, v);
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          // SDL counts down as positive: a stick pushed fully up reads about -32767 and becomes
          // about 1.
          in.SetGamepadAxis(A::LeftY, -v);
          break;  // y runs up
        case SDL_CONTROLLER_AXIS_RIGHTX:
          in.SetGamepadAxis(A::RightX, v);
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          in.SetGamepadAxis(A::RightY, -v);
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          in.SetGamepadAxis(A::LeftTrigger, v);
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          in.SetGamepadAxis(A::RightTrigger, v);
          break;
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace platform
