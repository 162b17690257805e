#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/scene/Ref.h"

namespace engine {

class Engine;
class GameObject;

// Reuses objects instead of making and destroying them (ground drops, emojis). Get() shows
// the first hidden pooled object, or makes a new one; Release() hides it again (which stops
// its sequences and kills its tweens, so a reused object starts clean). The objects belong
// to their parent or scene as usual; one destroyed elsewhere simply leaves the pool.
class Pool {
 public:
  using Maker = std::function<GameObject*()>;

  // New objects come from a template, under parent (a root of the active scene when null).
  Pool(Engine& engine, std::string templateName, DataNode config, GameObject* parent = nullptr);
  // New objects come from a function of the caller's.
  Pool(Engine& engine, Maker maker);

  // Null when a new object was needed and could not be made (the error is logged).
  GameObject* Get();
  // False when the object is not one of this pool's.
  bool Release(GameObject& object);
  // Makes objects up to `count` in all, hidden, so that play does not have to.
  void Prewarm(size_t count);

  size_t Size() const;        // live pooled objects, shown or hidden
  size_t InUseCount() const;  // shown ones

 private:
  GameObject* Make();
  void Prune();

  Engine& engine_;
  Maker maker_;
  std::vector<Ref<GameObject>> objects_;
};

}  // namespace engine
