#pragma once

namespace engine {

class Engine;
class Component;

// Placeholder until this service is built.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
  void DispatchTriggers() {}

 private:
  [[maybe_unused]] Engine& engine_;
};

}  // namespace engine
