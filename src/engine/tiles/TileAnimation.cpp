/*
 * Maps a time on the shared clock to a frame. FrameAt and NextChange both go through Locate, so
 * the frame shown and its end time agree.
 */
#include "engine/tiles/TileAnimation.h"

#include <cmath>
#include <limits>

namespace engine {

float TileAnimation::Length() const {
  float total = 0;
  for (const TileAnimationFrame& f : frames) total += f.duration;
  return total;
}

size_t TileAnimation::Locate(double t, double& endsAt) const {
  const double length = Length();
  // A single frame or a zero length never changes, hence the infinite end time; this also avoids
  // dividing by zero.
  if (frames.size() < 2 || !(length > 0)) {
    endsAt = std::numeric_limits<double>::infinity();
    return 0;
  }
  if (!(t > 0)) t = 0;
  // With frames of 0.5 and 0.25 s, t = 2 gives loopStart 1.5; the second frame shows until 2.25.
  const double loopStart = std::floor(t / length) * length;
  double end = loopStart;
  for (size_t i = 0; i < frames.size(); ++i) {
    end += frames[i].duration;
    if (t < end) {
      endsAt = end;
      return i;
    }
  }
  // Rounding put t at the very end of the loop: the first frame starts again there.
  endsAt = end + frames[0].duration;
  return 0;
}

const TileAnimationFrame& TileAnimation::FrameAt(double t) const {
  double endsAt = 0;
  return frames[Locate(t, endsAt)];
}

double TileAnimation::NextChange(double t) const {
  double endsAt = 0;
  Locate(t, endsAt);
  return endsAt;
}

}  // namespace engine
