#pragma once

namespace engine {

class Engine;
class Component;

// Placeholder until this service is built.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine) : engine_(engine) {}
  void Step() {}

 private:
  [[maybe_unused]] Engine& engine_;
};

}  // namespace engine
