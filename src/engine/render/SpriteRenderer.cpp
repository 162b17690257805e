/*
 * Holds what a sprite is drawn with and enrolls it with RenderWorld while enabled. Setters that
 * change a name drop the cached id by setting its version to -1, and the material floats fill a
 * fixed array from the front.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
  if (sprite_ == name) return;
  sprite_ = name;
  // Catalog versions are positive, so -1 can match none of them.
  frameVersion_ = -1;
  NoteChange();  // another frame may reach further
}

void SpriteRenderer::SetSortingLayer(std::string_view name) {
  if (sortingLayer_ == name) return;
  sortingLayer_ = name;
  // No NoteChange here: the layer does not alter the area the sprite covers.
  layerVersion_ = -1;
}

void SpriteRenderer::SetFloat(std::string_view name, float value) {
  for (int i = 0; i < floatCount_; ++i) {
    if (floats_[static_cast<size_t>(i)].name == name) {
      floats_[static_cast<size_t>(i)].value = value;
      return;
    }
  }
  // Reached only for a new name; the ones already held can still be updated when full.
  if (floatCount_ == kMaxMaterialFloats) {
    if (!floatOverflowReported_) {
      floatOverflowReported_ = true;
      engine().log().Error("material of \"" + gameObject().name + "\" holds no more floats; \"" +
                           std::string(name) + "\" ignored");
    }
    return;
  }
  floats_[static_cast<size_t>(floatCount_++)] = {std::string(name), value};
}

float SpriteRenderer::GetFloat(std::string_view name) const {
  for (int i = 0; i < floatCount_; ++i) {
    if (floats_[static_cast<size_t>(i)].name == name) return floats_[static_cast<size_t>(i)].value;
  }
  return 0;
}

bool SpriteRenderer::HasFloat(std::string_view name) const {
  for (int i = 0; i < floatCount_; ++i) {
    if (floats_[static_cast<size_t>(i)].name == name) return true;
  }
  return false;
}

void SpriteRenderer::OnEnable() {
  engine().render().Register(*this);
}
void SpriteRenderer::OnDisable() {
  engine().render().Unregister(*this);
}

}  // namespace engine
