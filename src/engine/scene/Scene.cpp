/*
 * Owns the root objects of a scene. Adopt and Release are the two ends of a move between root and
 * child, used by GameObject when it changes parents, and both report the new structure to the
 * change feed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

GameObject& Scene::CreateObject(std::string objectName) {
  auto obj = std::make_unique<GameObject>(engine_, std::move(objectName));
  GameObject& ref = *obj;
  Adopt(std::move(obj));
  return ref;
}

GameObject* Scene::Find(std::string_view objectName) const {
  for (auto& r : roots_) {
    if (r->name == objectName && !r->IsDestroyed()) return r.get();
  }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
  root->scene_ = this;
  root->parent_ = nullptr;
  roots_.push_back(std::move(root));
  engine_.changes().NoteStructure();
}

std::unique_ptr<GameObject> Scene::Release(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  // Only roots carry a scene pointer; the object may be about to go under a parent.
  owned->scene_ = nullptr;
  engine_.changes().NoteStructure();
  return owned;
}

}  // namespace engine
