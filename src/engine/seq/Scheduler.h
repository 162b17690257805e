#pragma once

namespace engine {

class Engine;
class Component;

// Placeholder until this service is built.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  void Step() {}
  void RunEndOfFrame() {}
  void StopOwnedBy(const Component*) {}

 private:
  [[maybe_unused]] Engine& engine_;
};

}  // namespace engine
