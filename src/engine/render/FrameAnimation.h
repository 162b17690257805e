#pragma once

#include <string>
#include <vector>

namespace engine {

// A loop of atlas frames shown one after another.
struct FrameAnimation {
  std::vector<std::string> frames;
  float fps = 8;
  bool loop = true;
};

}  // namespace engine
