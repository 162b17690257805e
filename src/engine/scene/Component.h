#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {

class Engine;
class GameObject;

// Behaviour attached to a GameObject. Lifecycle: Awake once when the object is first
// active, OnEnable/OnDisable as it is shown and hidden, Start once before the first
// Update, Update and LateUpdate each frame while active and enabled, OnDestroy at the
// end of the frame in which the object was destroyed (only if Awake ran).
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // Destroy() was called on it or on its object.
  bool IsDestroyed() const;

  // Sequences owned by this component: they stop when its object is hidden or destroyed
  // (not when only the component is disabled). Refused while the object is hidden.
  SeqHandle StartCo(Co co);
  void StopCo(SeqHandle handle);
  void StopAllCo();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Its concrete type as given to AddComponent (0 when attached another way).
  ComponentTypeId typeId() const { return typeId_; }

  // For settings of a component that change where it reaches (a collider's shape): tells
  // the indexes through its object.
  void NoteChange() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scheduler;
  GameObject* owner_ = nullptr;
  ComponentTypeId typeId_ = 0;
  size_t registry_ = 0;         // its place in the engine's update list
  uint32_t sequenceCount_ = 0;  // running sequences it owns
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyed_ = false;
};

// The component as a T (a base type, an interface it implements or its own type), or null.
template <typename T>
T* As(Component& c) {
  using Plain = std::remove_cv_t<T>;
  // An upcast never fails; written as a cast, g++ -O2 warns that it compares a reference's
  // address with null.
  constexpr auto isA = [](const Component& x) {
    if constexpr (std::is_base_of_v<Plain, Component>) {
      return true;
    } else {
      const T* cast = dynamic_cast<const T*>(&x);
      return cast != nullptr;
    }
  };
  if (!ComponentTypes::Is(c.typeId(), ComponentTypes::Of<Plain>(), c, isA)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(&c);
  } else {
    return dynamic_cast<T*>(&c);
  }
}
template <typename T>
const T* As(const Component& c) {
  return As<T>(const_cast<Component&>(c));
}

}  // namespace engine
