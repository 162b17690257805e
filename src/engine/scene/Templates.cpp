/*
 * Builds objects from factories registered by name. The Instantiate overloads all lead to Build,
 * which creates the object in its place in the tree, hides it, runs the factory and then shows it.
 * Failures are logged and come back as null, so callers must check the result.
 */
#include "engine/scene/Templates.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Templates::Templates(Engine& engine)
    : engine_(engine), empty_(DataNode::Parse("{}", "(empty template config)")) {}

void Templates::Register(std::string name, Factory factory) {
  // Registering a name again replaces its earlier factory.
  factories_[std::move(name)] = std::move(factory);
}

bool Templates::Has(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

GameObject* Templates::Instantiate(std::string_view name, const DataNode& config,
                                   GameObject* parent) {
  return Build(name, config, nullptr, parent, nullptr);
}

GameObject* Templates::Instantiate(std::string_view name, const DataNode& config, Vec2 position,
                                   GameObject* parent) {
  return Build(name, config, nullptr, parent, &position);
}

GameObject* Templates::Instantiate(std::string_view name, const DataNode& config, Scene& scene) {
  return Build(name, config, &scene, nullptr, nullptr);
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
  return Build(name, empty_, nullptr, parent, nullptr);
}

GameObject* Templates::Build(std::string_view name, const DataNode& config, Scene* scene,
                             GameObject* parent, const Vec2* position) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    engine_.log().Error("no template named \"" + std::string(name) + "\"");
    return nullptr;
  }
  // CreateChild would mark the new object as destroyed along with such a parent.
  if (parent && parent->IsDestroyed()) {
    engine_.log().Error("template \"" + std::string(name) + "\": the parent is destroyed");
    return nullptr;
  }
  GameObject& object =
      parent ? parent->CreateChild(std::string(name))
             : (scene ? *scene : engine_.activeScene()).CreateObject(std::string(name));
  object.SetActive(false);  // nothing wakes before the factory is done
  // The position is in world space and is set before the factory runs, so the factory can read it
  // or change it.
  if (position) object.SetPosition(*position);
  bool active = true;
  try {
    it->second(object, config);
    if (config.IsObject()) active = config.GetBool("active", true);
  } catch (const std::exception& e) {
    engine_.log().Exception(e.what(), "template \"" + std::string(name) + "\"");
    // By now the object belongs to its parent or scene, so it has to be removed through the
    // engine.
    engine_.Destroy(object);
    return nullptr;
  } catch (...) {
    engine_.log().Exception("unknown exception", "template \"" + std::string(name) + "\"");
    engine_.Destroy(object);
    return nullptr;
  }
  // This activates the components the factory attached, unless a parent is hidden, in which case
  // they wait until that parent is shown.
  if (active) object.SetActive(true);
  return &object;
}

}  // namespace engine
