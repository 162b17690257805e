/*
 * Keeps a map from names to factories and turns a name plus a config into a configured scene
 * object. The Instantiate overloads all go through Build, which picks the owner, logs failures and
 * returns null, while Make throws instead. Both end in Create, which hides the object, checks the
 * keys, runs the factory and then shows it. A name has to be registered or declared before it can
 * be built.
 */
#include "engine/scene/Templates.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Templates::Templates(Engine& engine)
    : engine_(engine), empty_(DataNode::Parse("{}", "(empty template config)")) {}

namespace {

constexpr std::string_view kActiveKey = "active";

// The views in known point into keys, so they are good only for this call. The active key is added
// here because Create reads it itself, whatever the template states.
void CheckKeys(const DataNode& config, const Templates::Keys& keys) {
  std::vector<std::string_view> known(keys.begin(), keys.end());
  known.push_back(kActiveKey);
  config.ExpectKeys(known);
}

}  // namespace

void Templates::Register(std::string name, Factory factory) {
  // Assignment replaces an earlier entry of the same name, a declared one included.
  factories_[std::move(name)] = Entry{std::move(factory), false, {}};
}

void Templates::Register(std::string name, Keys keys, Factory factory) {
  factories_[std::move(name)] = Entry{std::move(factory), true, std::move(keys)};
}

void Templates::Declare(std::string name, Keys keys) {
  // try_emplace leaves an existing entry alone, so declaring after registering changes nothing.
  factories_.try_emplace(std::move(name), Entry{nullptr, true, std::move(keys)});
}

bool Templates::Has(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

const Templates::Keys* Templates::KeysOf(std::string_view name) const {
  auto it = factories_.find(name);
  // The pointer leads into the map's entry, so registering the name again changes what it shows.
  return it != factories_.end() && it->second.checked ? &it->second.keys : nullptr;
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

GameObject& Templates::Make(std::string_view name, const DataNode& config, Vec2 localPosition,
                            GameObject& parent) {
  // Looked up before the child is created, so an unknown name adds nothing to parent.
  auto it = factories_.find(name);
  if (it == factories_.end())
    throw ContentError(config.Source() + ": no template named \"" + std::string(name) + "\"");
  GameObject& object = parent.CreateChild(std::string(name));
  object.localPosition = localPosition;
  return Create(it->second, config, object);
}

GameObject& Templates::Create(const Entry& entry, const DataNode& config,
                              GameObject& object) const {
  object.SetActive(false);  // nothing wakes before the factory is done
  try {
    // Inside the try, so a refused key destroys the object just as a throwing factory does.
    if (entry.checked) CheckKeys(config, entry.keys);
    if (entry.factory) entry.factory(object, config);
  } catch (...) {
    engine_.Destroy(object);
    throw;
  }
  // With {} the default true shows the object; with "active": false it stays hidden. A config that
  // is not an object is never asked for the key.
  if (!config.IsObject() || config.GetBool(kActiveKey, true)) object.SetActive(true);
  return object;
}

GameObject* Templates::Build(std::string_view name, const DataNode& config, Scene* scene,
                             GameObject* parent, const Vec2* position) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    engine_.log().Error("no template named \"" + std::string(name) + "\"");
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) {
    engine_.log().Error("template \"" + std::string(name) + "\": the parent is destroyed");
    return nullptr;
  }
  GameObject& object =
      parent ? parent->CreateChild(std::string(name))
             : (scene ? *scene : engine_.activeScene()).CreateObject(std::string(name));
  // A world position, unlike Make's local one, set before the factory runs so that it can read the
  // final place.
  if (position) object.SetPosition(*position);
  try {
    return &Create(it->second, config, object);
  } catch (const std::exception& e) {
    // Create has already destroyed the object, so only logging is left.
    engine_.log().Exception(e.what(), "template \"" + std::string(name) + "\"");
  } catch (...) {
    engine_.log().Exception("unknown exception", "template \"" + std::string(name) + "\"");
  }
  return nullptr;
}

}  // namespace engine
