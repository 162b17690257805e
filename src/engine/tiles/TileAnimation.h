#pragma once

#include <string>
#include <vector>

namespace engine {

struct TileAnimationFrame {
  std::string sprite;  // atlas frame name
  float duration = 0;  // seconds, > 0
};

// The frames a tile shows in turn, for ever. Every cell showing the tile plays it on one
// shared clock, so a pond ripples as one body of water.
class TileAnimation {
 public:
  std::vector<TileAnimationFrame> frames;

  bool Empty() const { return frames.empty(); }
  float Length() const;
  // The frame shown at time t (seconds on the shared clock; negative counts as 0). Only
  // for an animation that is not Empty.
  const TileAnimationFrame& FrameAt(double t) const;
  // The first time after t at which the shown frame changes.
  double NextChange(double t) const;

 private:
  // Where t falls inside the loop: the frame's index and the time its showing ends.
  size_t Locate(double t, double& endsAt) const;
};

}  // namespace engine
