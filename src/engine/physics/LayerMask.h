/*
 * Wraps a 32-bit integer as a set of layers, with constexpr set operations and range checks on
 * layer numbers.
 */
#pragma once

#include <cstdint>

namespace engine {

// A set of the 32 physics layers, one bit per layer.
struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  // Takes raw bits, not a layer number: LayerMask(3) holds layers 0 and 1, while Layer(3) has the
  // value 8.
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(~0u); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // Out-of-range layers give the empty mask.
  static constexpr LayerMask Layer(int layer) {
    // The range is tested first because shifting by a negative count or by 32 or more is
    // undefined.
    return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
  }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0;
  }
  constexpr bool Empty() const { return value == 0; }

  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr LayerMask& operator|=(LayerMask o) {
    value |= o.value;
    return *this;
  }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
