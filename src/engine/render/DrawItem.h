#pragma once

#include <cstdint>

namespace engine {

class SpriteRenderer;
class Tilemap;

// One entry of the sorted draw list: a sprite or a whole tile layer.
struct DrawItem {
  enum class Kind : uint8_t { Tiles = 0, Sprite = 1 };
  Kind kind = Kind::Sprite;
  bool byY = false;
  int layer = 0;
  int order = 0;
  float y = 0;
  int texture = 0;  // atlas index, so equal neighbours share a texture batch
  uint32_t sequence = 0;
  int frame = -1;  // catalog frame id; -1 draws the placeholder
  const SpriteRenderer* sprite = nullptr;
  const Tilemap* tiles = nullptr;
};

}  // namespace engine
