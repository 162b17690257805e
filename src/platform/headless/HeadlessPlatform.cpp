/*
 * Computes the view and draw list for a window that exists only as two numbers, and counts the
 * result. The statistics start from zero at each Render, while framesRendered_ keeps growing.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/render/DrawItem.h"
#include "engine/render/RenderWorld.h"

namespace platform {

void HeadlessPlatform::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

void HeadlessPlatform::Render(engine::Engine& engine) {
  ++framesRendered_;
  engine::RenderWorld& world = engine.render();
  view_ = world.ComputeView(windowWidth_, windowHeight_);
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
  // Visible lamps count only while lighting is active; otherwise the number is 0.
  stats_.lampsDrawn = stats_.lightingActive ? static_cast<int>(world.visibleLamps().size()) : 0;
}

}  // namespace platform
