#pragma once

#include "engine/app/PlatformType.h"
#include "engine/scene/Component.h"

namespace engine {

// Beside a Camera: the view shows at least the reference resolution of native pixels, drawn
// at pixelsPerUnit and scaled to the window by a whole factor; a wider window shows more of
// the world instead of stretching it. Raising pixelsPerUnit zooms in.
class PixelPerfectCamera : public Component {
 public:
  int refResolutionX = 160;
  int refResolutionY = 160;
  int pixelsPerUnit = 16;

  // The reference width (and height) for a platform: Watch 128, Mobile 144, PC and Console 160.
  static int ReferenceFor(PlatformType type);
  void SetReference(int size) { refResolutionX = refResolutionY = size; }
};

}  // namespace engine
