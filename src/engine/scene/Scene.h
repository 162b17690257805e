#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// A named set of root objects. Several scenes can be loaded at once (additive loading);
// the engine's persistent scene holds the objects kept across scene loads.
class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  GameObject& CreateObject(std::string objectName);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* Find(std::string_view objectName) const;  // first root with this name

 private:
  friend class GameObject;
  friend class Engine;
  void Adopt(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> Release(GameObject* root);

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
