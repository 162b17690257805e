#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"

namespace app {

// The headless state dump: one JSON object. The engine part is written here; each part of
// the game adds its own fields through a section writer.
class StateDump {
 public:
  using Section = std::function<void(engine::JsonWriter&)>;

  explicit StateDump(engine::Engine& engine);
  ~StateDump();
  void AddSection(Section section) { sections_.push_back(std::move(section)); }
  std::string Write() const;
  bool WriteFile(const std::string& path, std::string& error) const;

 private:
  engine::Engine& engine_;
  int listener_ = 0;
  std::vector<std::string> errors_;
  std::vector<Section> sections_;
};

}  // namespace app
