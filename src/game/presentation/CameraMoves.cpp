/*
 * Moves and zooms cameras; the two coroutines hold references, so a missing camera ends them
 * early, while the reference resolution changes at once.
 */
#include "game/presentation/CameraMoves.h"

#include "engine/Engine.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"

namespace game {

engine::Co CameraMoves::MoveCamera(engine::Ref<engine::GameObject> cam, engine::Vec2 pos,
                                   float time) {
  if (!cam) co_return;
  engine::TweenHandle move = cam->engine().tweens().Move(*cam, pos, time);
  co_await move;
}

engine::Co CameraMoves::ZoomCam(engine::Ref<engine::PixelPerfectCamera> cam, int size) {
  // The camera is tested again after each frame's wait. Going from 16 to 20 takes four frames.
  while (cam && cam->pixelsPerUnit != size) {
    cam->pixelsPerUnit += cam->pixelsPerUnit < size ? 1 : -1;
    co_await engine::WaitFrame();
  }
}

void CameraMoves::ZoomCameraPixelPerfect(engine::PixelPerfectCamera& cam, int mainRes,
                                         int stepsFromMain) {
  // Negative steps shrink the reference: 320 with -2 steps gives 288.
  cam.SetReference(mainRes + kZoomStep * stepsFromMain);
}

}  // namespace game
