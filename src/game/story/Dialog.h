#pragma once

#include <string>
#include <vector>

namespace engine {
class DataNode;
}

namespace game {

// Lines said one after the other in the dialogue box.
struct Dialog {
  std::vector<std::string> lines;

  // {"lines": ["...", ...]}; a missing list is an empty dialogue, a line that is not text is a
  // content error naming the entry.
  static Dialog FromData(const engine::DataNode& node);
};

}  // namespace game
