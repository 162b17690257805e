#pragma once

namespace engine {

class Engine;
class Component;

// Placeholder until this service is built.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}
  void ProcessInput() {}

 private:
  [[maybe_unused]] Engine& engine_;
};

}  // namespace engine
