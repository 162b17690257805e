#pragma once

namespace engine {

class Engine;
class Component;

// Placeholder until this service is built.
class Input {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}
  void BeginFrame() {}

 private:
  [[maybe_unused]] Engine& engine_;
};

}  // namespace engine
