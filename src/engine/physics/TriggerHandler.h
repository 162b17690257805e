#pragma once

namespace engine {

class Collider;

// Implemented by components that want trigger contacts of colliders on their object:
// class Door : public Component, public TriggerHandler { ... }.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine
