#pragma once

#include "engine/scene/Ref.h"

namespace engine {

class Engine;
class GameObject;

// Behaviour attached to a GameObject. Lifecycle: Awake once when the object is first
// active, OnEnable/OnDisable as it is shown and hidden, Start once before the first
// Update, Update and LateUpdate each frame while active and enabled, OnDestroy at the
// end of the frame in which the object was destroyed.
class Component : public Object {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
