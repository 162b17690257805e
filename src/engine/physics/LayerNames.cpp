/*
 * Keeps one name per layer slot and resolves names to layer numbers and masks by a linear search.
 */
#include "engine/physics/LayerNames.h"

namespace engine {

LayerNames::LayerNames() {
  names_[0] = "Default";
}

bool LayerNames::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) return false;
  names_[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

const std::string& LayerNames::LayerToName(int layer) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : kNone;
}

int LayerNames::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    // When two layers share a name, the lower number wins.
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

LayerMask LayerNames::GetMask(std::initializer_list<std::string_view> names,
                              std::string* unknown) const {
  LayerMask mask;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer >= 0) {
      mask |= LayerMask::Layer(layer);
    } else if (unknown) {
      // Appends to whatever text the caller passed in.
      if (!unknown->empty()) *unknown += ", ";
      *unknown += n;
    }
  }
  return mask;
}

}  // namespace engine
