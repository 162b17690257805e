#pragma once

#include <cstdint>

namespace engine {

class Engine;
struct RenderView;

// A digest of everything a frame shows: the view, the world's draw list (each sprite's frame,
// place, scale, turn, flips, colours and effects; each tile layer's version, colour and
// place), the light, and every drawn node of the interface with its images, texts, clips and
// the focus ring. Two frames with the same digest draw the same picture, so a window can
// leave the last one up instead of drawing it again. Animated tiles are the drawer's to
// watch: their frames follow the clock, not the models.
class FrameDigest {
 public:
  // Read after RenderWorld::BuildDrawList(view) and UiSystem::Prepare() of this frame.
  static uint64_t Of(Engine& engine, const RenderView& view);
};

}  // namespace engine
