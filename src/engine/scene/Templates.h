#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
// A template registered with its keys refuses a config holding any other key (besides
// "active") before its factory runs, so a misspelt key never reads as its default.
class Templates {
 public:
  using Factory = std::function<void(GameObject&, const DataNode&)>;
  using Keys = std::vector<std::string>;

  explicit Templates(Engine& engine);

  // Any config passes to the factory.
  void Register(std::string name, Factory factory);
  void Register(std::string name, Keys keys, Factory factory);
  // Known with its keys, made as a bare object: the stand-in of a template whose owner is
  // not set up in this game (a test world). A registered template is kept.
  void Declare(std::string name, Keys keys);
  bool Has(std::string_view name) const;
  // The keys a template states; null for an unknown name or one taking any config.
  const Keys* KeysOf(std::string_view name) const;

  // Under parent, or a root of the active scene when parent is null. Null for an unknown
  // name (logged) or a failed factory.
  GameObject* Instantiate(std::string_view name, const DataNode& config,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view name, const DataNode& config, Vec2 position,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view name, const DataNode& config, Scene& scene);
  // With an empty config.
  GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
  // For content being built: at localPosition under parent, throwing the factory's error
  // (or ContentError for an unknown name) instead of logging it; nothing is left behind.
  GameObject& Make(std::string_view name, const DataNode& config, Vec2 localPosition,
                   GameObject& parent);

 private:
  struct Entry {
    Factory factory;  // null: a declared stand-in
    bool checked = false;
    Keys keys;
  };

  GameObject* Build(std::string_view name, const DataNode& config, Scene* scene, GameObject* parent,
                    const Vec2* position);
  // Configures a new object hidden, then shows it; on an error it is destroyed and the error
  // goes on.
  GameObject& Create(const Entry& entry, const DataNode& config, GameObject& object) const;

  Engine& engine_;
  std::map<std::string, Entry, std::less<>> factories_;
  DataNode empty_;
};

}  // namespace engine
