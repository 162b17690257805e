/*
 * Measures a frame instead of drawing it: the window size gives the view, the view gives the draw
 * list, and the counts taken from that list stay readable until the next Render.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/render/DrawItem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiSystem.h"

namespace platform {

void HeadlessPlatform::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

void HeadlessPlatform::Render(engine::Engine& engine) {
  ++framesRendered_;
  engine::RenderWorld& world = engine.render();
  view_ = world.ComputeView(windowWidth_, windowHeight_);
  if (uiFollowsWindow_) {
    // As the window's interface renderer: pointers in window pixels per render scale.
    engine.ui().SetScreenSize(windowWidth_, windowHeight_);
    engine.ui().SetPointerScale(static_cast<float>(view_.scale));
  }
  // Cleared first, so the counts describe this frame alone and do not add up over frames.
  stats_ = {};
  for (const engine::DrawItem& item : world.BuildDrawList(view_)) {
    if (item.kind == engine::DrawItem::Kind::Sprite) {
      ++stats_.spritesDrawn;
    } else {
      ++stats_.tileLayersDrawn;
      stats_.tilesDrawn += engine::RenderWorld::CountVisibleTiles(*item.tiles, view_);
    }
  }
  stats_.lightingActive = world.LightingActive();
  // With lighting off, zero whatever the world's lamp list holds.
  stats_.lampsDrawn = stats_.lightingActive ? static_cast<int>(world.visibleLamps().size()) : 0;
}

}  // namespace platform
