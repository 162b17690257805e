#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/data/DataNode.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

// Object templates by name. A factory adds the components of a new object and configures
// them from a content node. The object is built hidden and shown once the factory is done,
// so Awake and OnEnable see a configured object; "active": false in the config keeps it
// hidden. A factory that throws leaves no object behind and the error goes to the log.
class Templates {
 public:
  using Factory = std::function<void(GameObject&, const DataNode&)>;

  explicit Templates(Engine& engine);

  void Register(std::string name, Factory factory);
  bool Has(std::string_view name) const;

  // Under parent, or a root of the active scene when parent is null. Null for an unknown
  // name (logged) or a failed factory.
  GameObject* Instantiate(std::string_view name, const DataNode& config,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view name, const DataNode& config, Vec2 position,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view name, const DataNode& config, Scene& scene);
  // With an empty config.
  GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);

 private:
  GameObject* Build(std::string_view name, const DataNode& config, Scene* scene, GameObject* parent,
                    const Vec2* position);

  Engine& engine_;
  std::map<std::string, Factory, std::less<>> factories_;
  DataNode empty_;
};

}  // namespace engine
