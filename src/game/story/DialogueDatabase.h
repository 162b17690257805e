#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/story/Dialog.h"

namespace engine {
class DataNode;
}

namespace game {

// The named lines of signs and townspeople (content/data/dialogue.json), looked up by the
// name a map object or a townsperson carries.
class DialogueDatabase {
 public:
  static constexpr const char* kFile = "data/dialogue.json";

  // {"dialogs": [{"name": "...", "lines": ["...", ...]}, ...]}. Every entry needs a name of
  // its own and at least one line; a fault is a content error naming the entry.
  static DialogueDatabase FromData(const engine::DataNode& root);
  static DialogueDatabase Load(const std::string& contentDir);

  // Null for a name that is not there.
  const Dialog* Find(std::string_view name) const;
  size_t size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, Dialog>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, Dialog>> entries_;
};

}  // namespace game
