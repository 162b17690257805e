#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/BoxIndex.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws one atlas frame at its object's position (the frame's pivot lands there), tinted,
// flipped, in a sorting layer and order. With sortByY, figures of the same layer and order
// sort by their y: the lower one on screen is drawn later, so it stands in front.
class SpriteRenderer : public Component {
 public:
  static constexpr int kMaxMaterialFloats = 8;

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  bool sortByY = false;

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite_(std::move(spriteName)) {}

  // An atlas frame name; empty draws nothing.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string_view name);
  const std::string& sortingLayerName() const { return sortingLayer_; }
  void SetSortingLayer(std::string_view name);

  // Named material values ("_Flash", "_HologramFade", ...) read by the back end's effects.
  // A name never set reads 0. Setting more distinct names than the material holds is
  // reported once and ignored.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const;
  struct MaterialFloat {
    std::string name;
    float value = 0;
  };
  const MaterialFloat* materialFloats() const { return floats_.data(); }
  int materialFloatCount() const { return floatCount_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  std::string sprite_;
  std::string sortingLayer_ = "Default";
  std::array<MaterialFloat, kMaxMaterialFloats> floats_{};
  int floatCount_ = 0;
  bool floatOverflowReported_ = false;
  // Kept by RenderWorld: where this renderer is in its list, the resolved frame and layer.
  int registryIndex_ = -1;
  uint32_t sequence_ = 0;
  int frameId_ = -1;
  int frameVersion_ = -1;
  int layerIndex_ = 0;
  int layerVersion_ = -1;
  BoxIndex<SpriteRenderer*>::Handle cell_;  // where the render world's index keeps it
  int pendingSlot_ = -1;                    // waiting to be filed, at this place
};

}  // namespace engine
