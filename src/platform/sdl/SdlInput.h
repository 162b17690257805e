#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Engine.h"
#include "platform/sdl/SdlView.h"

namespace platform {

// Feeds SDL's keyboard, mouse, touch, text and game controller events into the engine's
// input. The mouse is pointer -1; fingers get small ids of their own. Pointer positions are
// the interface's reference pixels.
class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetView(const SdlView& view) { view_ = view; }
  // Start of the frame's polling: opens the controller subsystem the first time and frees
  // the ids of fingers whose release the engine has shown.
  void BeginFrame(engine::Engine& engine);
  void HandleEvent(const SDL_Event& e, engine::Engine& engine);

 private:
  struct Finger {
    SDL_FingerID sdlId;
    int id;
    int pollsSinceLift = -1;  // -1 while down
  };
  void HandleKey(const SDL_KeyboardEvent& e, engine::Engine& engine);
  void HandleMouse(const SDL_Event& e, engine::Engine& engine);
  void HandleFinger(const SDL_TouchFingerEvent& e, engine::Engine& engine);
  void HandleController(const SDL_Event& e, engine::Engine& engine);
  void AddController(int deviceIndex, engine::Engine& engine);
  void RemoveController(SDL_JoystickID id, engine::Engine& engine);
  engine::Vec2 FromWindow(float x, float y, Uint32 windowId) const;
  int FingerId(SDL_FingerID sdlId, bool create);

  SdlView view_;
  bool controllersReady_ = false;
  std::vector<SDL_GameController*> controllers_;
  std::vector<Finger> fingers_;
  bool mouseDown_ = false;
};

}  // namespace platform
