#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tracked.h"

namespace engine {

class Engine;
class Scene;

// A node of the scene: name, active flag, ordered children, a position relative to its
// parent, a physics layer and components. A parent owns its children; a scene owns its roots.
// Writes to the position, scale, turn and layer, a new parent and showing or hiding count as
// changes: changeCount() goes up and the engine's change feed hears of it, so the physics and
// render indexes refresh what moved before their next query.
class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  std::string name;
  Tracked<Vec2, GameObject> localPosition{this};
  Tracked<Vec2, GameObject> localScale{this, {1, 1}};
  Tracked<float, GameObject> rotation{this};  // degrees, counter-clockwise
  Tracked<int, GameObject> layer{this};       // physics layer 0..31

  // Counts this object's own changes (not those of its parents).
  uint32_t changeCount() const { return changeCount_; }
  // Tells the indexes that this object changed in a way they cannot see by themselves.
  void NoteChange();

  Engine& engine() const { return *engine_; }
  Scene* scene() const;

  // World position: the sum of the parents' positions (scale and rotation do not nest).
  Vec2 Position() const;
  void SetPosition(Vec2 world);

  bool activeSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* Child(size_t index) const;
  GameObject* FindChild(std::string_view childName) const;
  GameObject& CreateChild(std::string childName);
  // Moves this object under another parent (null: becomes a root of the same scene).
  void SetParent(GameObject* newParent, bool keepWorldPosition = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    c->typeId_ = ComponentTypes::Of<T>();
    Attach(std::move(c));
    return ref;
  }
  // Components found by type come in the order they were added; a subclass is found under
  // its base types and the interfaces it implements.
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = As<T>(*c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_) {
      if (auto* t = As<T>(*c)) out.push_back(t);
    }
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    GetComponents(out);
    for (auto& ch : children_) ch->GetComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class ChangeFeed;
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool nowActive);
  std::unique_ptr<GameObject> DetachFromOwner();

  Engine* engine_;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t changeCount_ = 0;
  uint8_t feedBits_ = 0;  // the change feed's readers this object waits for
  bool activeSelf_ = true;
  bool destroyed_ = false;
};

}  // namespace engine
