#pragma once

namespace engine {

// One digital control through the frames. An edge written after the frame's input was read
// belongs to the next frame, so a press made between frames is neither lost nor seen twice.
// A press counts for the frame it lands in: when the release follows before that frame is
// over, the control still reads held for the frame and the release shows in the next one, so
// a quick tap reaches readers of the held state too.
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
  // What one frame shows; releaseLater is a release that waits for the frame after it.
  struct View {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool releaseLater = false;
  };
  static void Apply(View& view, bool down);
  static View Following(const View& view);
  void Show(const View& view);

  View current_;
  View next_;
  bool nextStarted_ = false;  // writes were made for the next frame
  bool fresh_ = false;        // the current edges were not yet carried over an unread frame
};

}  // namespace engine
