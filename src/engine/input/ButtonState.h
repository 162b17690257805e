#pragma once

namespace engine {

// One digital control through the frames. An edge written after the frame's input was read
// belongs to the next frame, so a press made between frames is neither lost nor seen twice.
struct ButtonState {
  bool held = false;
  bool pressed = false;   // this frame
  bool released = false;  // this frame

  // toNext: the current frame has already been read.
  void Set(bool down, bool toNext);
  // Start of a frame. keep: the last frame was never read, so its edges stay one more frame.
  void NewFrame(bool keep);
  // Whether the control was held when the frame began.
  bool StartHeld() const { return pressed != released ? !held : held; }

 private:
  bool nextPressed_ = false;
  bool nextReleased_ = false;
  // Edges not yet carried over an unread frame: each may be carried once.
  bool pressedFresh_ = false;
  bool releasedFresh_ = false;
};

}  // namespace engine
