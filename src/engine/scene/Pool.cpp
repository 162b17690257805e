/*
 * Hands out hidden objects again before making new ones. The pool holds only weak references, so
 * objects can be destroyed elsewhere at any time; Get and Prewarm prune these first, while the two
 * counts skip them. An object is free when its own active flag is off, so hiding it by other means
 * than Release also makes it available.
 */
#include "engine/scene/Pool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Pool::Pool(Engine& engine, std::string templateName, DataNode config, GameObject* parent)
    : engine_(engine) {
  Ref<GameObject> parentRef(parent);
  // A null reference alone could mean that no parent was asked for or that it has since been
  // destroyed. Without this flag the second case would put new objects at the root of the active
  // scene.
  bool hasParent = parent != nullptr;
  maker_ = [&engine, name = std::move(templateName), config = std::move(config), parentRef,
            hasParent]() -> GameObject* {
    if (hasParent && !parentRef) {
      engine.log().Error("pool of \"" + name + "\": its parent is gone");
      return nullptr;
    }
    return engine.templates().Instantiate(name, config, parentRef.Get());
  };
}

Pool::Pool(Engine& engine, Maker maker) : engine_(engine), maker_(std::move(maker)) {}

void Pool::Prune() {
  // This lets the loop in Get use each reference without checking it.
  std::erase_if(objects_, [](const Ref<GameObject>& r) { return !r || r->IsDestroyed(); });
}

GameObject* Pool::Get() {
  Prune();
  for (auto& ref : objects_) {
    if (!ref->activeSelf()) {
      ref->SetActive(true);
      return ref.Get();
    }
  }
  GameObject* made = Make();
  // A template whose config says "active": false comes back hidden, but Get hands out shown
  // objects.
  if (made && !made->activeSelf()) made->SetActive(true);
  return made;
}

GameObject* Pool::Make() {
  GameObject* made = maker_ ? maker_() : nullptr;
  if (made) objects_.emplace_back(made);
  return made;
}

bool Pool::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const Ref<GameObject>& r) { return r.Get() == &object; });
  if (it == objects_.end()) return false;
  engine_.tweens().KillTarget(&object);
  object.SetActive(false);
  return true;
}

void Pool::Prewarm(size_t count) {
  Prune();
  while (objects_.size() < count) {
    GameObject* made = Make();
    // A failed Make adds nothing to the list, so going on could loop forever.
    if (!made) return;
    made->SetActive(false);
  }
}

size_t Pool::Size() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](const auto& r) { return r && !r->IsDestroyed(); }));
}

size_t Pool::InUseCount() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& r) {
    return r && !r->IsDestroyed() && r->activeSelf();
  }));
}

}  // namespace engine
