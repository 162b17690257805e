/*
 * A constexpr color value with exact comparison, linear blending and conversion from bytes, none
 * of which clamps its result.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear 0..1 channels; alpha 1 is opaque.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // t may leave 0..1: 0.5 gives the midpoint, while 2 overshoots y by the whole difference.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
};

}  // namespace engine
