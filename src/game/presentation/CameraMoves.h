#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class GameObject;
class PixelPerfectCamera;
}  // namespace engine

namespace game {

// Camera glides and zooms.
class CameraMoves {
 public:
  static constexpr int kZoomStep = 16;  // reference pixels a zoom step adds

  // The camera glides to pos in time seconds; ends when it is there (at once without one).
  static engine::Co MoveCamera(engine::Ref<engine::GameObject> cam, engine::Vec2 pos, float time);
  // Each frame the pixels per unit move one toward size, until equal.
  static engine::Co ZoomCam(engine::Ref<engine::PixelPerfectCamera> cam, int size);
  // The reference resolution becomes mainRes + 16 x steps in both axes (0: the normal view).
  static void ZoomCameraPixelPerfect(engine::PixelPerfectCamera& cam, int mainRes,
                                     int stepsFromMain);
};

}  // namespace game
