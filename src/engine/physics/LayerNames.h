#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine {

// Names of the 32 physics layers, set up by the game at start. Layer 0 is "Default".
class LayerNames {
 public:
  LayerNames();

  // Returns false (and changes nothing) for a layer outside 0..31.
  bool SetName(int layer, std::string name);
  // Empty for an unnamed or out-of-range layer.
  const std::string& LayerToName(int layer) const;
  // -1 when no layer has that name (and for the empty name).
  int NameToLayer(std::string_view name) const;
  // The union of the named layers; unknown names add nothing and are listed in unknown.
  LayerMask GetMask(std::initializer_list<std::string_view> names,
                    std::string* unknown = nullptr) const;

 private:
  std::array<std::string, 32> names_;
};

}  // namespace engine
