/*
 * Runs the game frame and owns the lifetimes of scenes, objects and components. Step drives the
 * services, then both component passes, then the deferred destroys. Destruction has two phases:
 * Destroy marks, deactivates and queues, and FlushDestroys later calls OnDestroy and frees the
 * memory. The passes and the destroy code share one registry of components, where a destroyed
 * entry becomes null and keeps its place until the end-of-frame compaction.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// A null generator becomes one seeded with 1, and SetRandom ignores null, so random() always has
// an object to return.
Engine::Engine(std::unique_ptr<Random> random)
    : random_(random ? std::move(random) : std::make_unique<SeededRandom>(1)) {
  // Both scenes exist before the services are built, and the persistent one takes the first place
  // in the list.
  scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad"));
  persistent_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>(*this, "Main"));
  active_ = scenes_.back().get();
  scheduler_ = std::make_unique<Scheduler>(*this);
  tweens_ = std::make_unique<TweenManager>(*this);
  physics_ = std::make_unique<PhysicsWorld>(*this);
  input_ = std::make_unique<Input>(*this);
  render_ = std::make_unique<RenderWorld>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  app_ = std::make_unique<AppServices>(*this);
  templates_ = std::make_unique<Templates>(*this);
}

Engine::~Engine() {
  // Objects go first: their OnDestroy may still reach the services. OnDestroy may make new
  // objects; a few rounds catch those.
  for (int round = 0; round < 8; ++round) {
    // Notes whether this round found roots before destroying them. The loop ends after a round
    // that found none, so objects made by the last OnDestroy calls get a round of their own.
    bool any = false;
    for (auto& s : scenes_) {
      any = any || !s->roots_.empty();
      DestroyRoots(*s);
    }
    FlushDestroys();
    if (!any) break;
  }
  scheduler_->StopAll();
  tweens_->KillAll();
  scenes_.clear();
  unloading_.clear();
}

void Engine::SetRandom(std::unique_ptr<Random> random) {
  if (random) random_ = std::move(random);
}

void Engine::Step(float realDelta, bool draw) {
  time_.BeginFrame(realDelta);
  input_->BeginFrame();
  if (platform_) platform_->PollEvents(*this);
  ui_->ProcessInput();  // pointers and navigation reach widgets before Update
  input_->Update();     // action events fire every frame, read or not
  physics_->DispatchTriggers();
  RunUpdates(false);
  scheduler_->Step();
  tweens_->Step();
  RunUpdates(true);
  if (draw) Draw();
  // These waits run before the flush, so objects destroyed earlier in the frame are still in
  // memory for them.
  scheduler_->RunEndOfFrame();
  FlushDestroys();
  // Moves registry entries, so it must stay outside RunUpdates, which walks the registry by index.
  CompactComponents();
  input_->EndFrame();  // writes from now on count for the next frame
}

void Engine::Draw() {
  if (platform_) platform_->Render(*this);
}

void Engine::RegisterComponent(Component& c) {
  // The component remembers its own slot, so its removal needs no search.
  c.registry_ = components_.size();
  components_.push_back(&c);
}

template <typename Fn>
void Engine::GuardComponent(const char* where, Component& c, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log_.Exception(e.what(), std::string(where) + " of " + Describe(c));
  } catch (...) {
    log_.Exception("unknown exception", std::string(where) + " of " + Describe(c));
  }
}

void Engine::ActivateComponent(Component& c) {
  if (c.destroyed_ || c.owner_->IsDestroyed()) return;
  if (!c.awoken_) {
    // Set before the call, so an activation triggered from inside Awake cannot run Awake again.
    c.awoken_ = true;
    GuardComponent("Awake", c, [&] { c.Awake(); });
  }
  // Awake may have hidden the object or disabled the component.
  if (c.enabled_ && !c.live_ && !c.destroyed_ && c.owner_->ActiveInHierarchy() &&
      !c.owner_->IsDestroyed()) {
    // Set before OnEnable, so a deactivation from inside it still finds the component live and
    // runs OnDisable.
    c.live_ = true;
    GuardComponent("OnEnable", c, [&] { c.OnEnable(); });
  }
}

void Engine::DeactivateComponent(Component& c) {
  // Sequences stop with the object, not when only the component is disabled.
  if (c.destroyed_ || c.owner_->IsDestroyed() || !c.owner_->ActiveInHierarchy()) {
    scheduler_->StopOwnedBy(&c);
  }
  // Pairs OnDisable with an earlier OnEnable; deactivating twice calls it once.
  if (!c.live_) return;
  c.live_ = false;
  GuardComponent("OnDisable", c, [&] { c.OnDisable(); });
}

void Engine::RunUpdates(bool late) {
  size_t count = components_.size();  // components made during the pass start next frame
  for (size_t i = 0; i < count; ++i) {
    // Read by index because a callback may add components and reallocate the vector.
    Component* c = components_[i];
    if (!c || !c->live_) continue;
    if (late && !c->started_) continue;  // made after Update: starts next frame
    const char* where = late ? "LateUpdate" : "Update";
    if (!late && !c->started_) {
      c->started_ = true;
      GuardComponent("Start", *c, [&] { c->Start(); });
      // Checks the slot before touching c: if Start flushed the destroys, c may already be freed
      // and its slot is null.
      if (!components_[i] || !c->live_) continue;
    }
    GuardComponent(where, *c, [&] {
      if (late) {
        c->LateUpdate();
      } else {
        c->Update();
      }
    });
  }
}

Scene* Engine::FindScene(std::string_view name) {
  for (auto& s : scenes_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject& root) {
  if (root.parent_) {
    log_.Error("DontDestroyOnLoad: \"" + PathOf(root) + "\" is not a root object");
    return;
  }
  if (root.destroyed_ || !root.scene_ || root.scene_ == persistent_) return;
  auto owned = root.scene_->Release(&root);
  if (owned) persistent_->Adopt(std::move(owned));
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name, bool additive) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log_.Error("no scene named \"" + name + "\"");
    return false;
  }
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  Scene* scene = scenes_.back().get();
  if (!additive) {
    // The new scene is active first, so objects made by OnDisable land there.
    active_ = scene;
    // Collected first because BeginUnload erases from scenes_, which would break a loop over it.
    std::vector<Scene*> old;
    for (auto& s : scenes_) {
      if (s.get() != persistent_ && s.get() != scene) old.push_back(s.get());
    }
    for (Scene* s : old) BeginUnload(s);
  }
  // An exception in the builder is logged and the result is still true; false only means the name
  // was unknown.
  Guard("LoadScene", [&] { it->second(*this, *scene); });
  return true;
}

void Engine::UnloadScene(const std::string& name) {
  Scene* scene = FindScene(name);
  if (!scene || scene == persistent_) return;
  if (active_ == scene) {
    active_ = nullptr;
    for (auto& s : scenes_) {
      if (s.get() != persistent_ && s.get() != scene) active_ = s.get();  // the latest loaded
    }
    if (!active_) {
      // Keeps active_ non-null, since CreateObject and activeScene() dereference it unchecked.
      scenes_.push_back(std::make_unique<Scene>(*this, "Main"));
      active_ = scenes_.back().get();
    }
  }
  BeginUnload(scene);
}

void Engine::BeginUnload(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  // Moving the pointer keeps the Scene at its address, so the objects' links to it hold until the
  // flush, while FindScene no longer returns it.
  unloading_.push_back(std::move(*it));
  scenes_.erase(it);
  DestroyRoots(*scene);
}

void Engine::DestroyRoots(Scene& scene) {
  // By index: OnDisable may add roots while we go.
  for (size_t i = 0; i < scene.roots_.size(); ++i) Destroy(*scene.roots_[i]);
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Read before marking; a tree that was already inactive gets no second round of deactivation.
  bool wasActive = object.ActiveInHierarchy();
  MarkDestroyed(object);  // first, so OnDisable sees it destroyed and its sequences stop
  if (wasActive) object.PropagateActive(false);
  pendingObjects_.emplace_back(&object);
}

void Engine::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  // Marked children make a later Destroy on them return at once; they go down with this object.
  for (auto& ch : object.children_) MarkDestroyed(*ch);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  DeactivateComponent(component);
  pendingComponents_.emplace_back(&component);
}

void Engine::DestroyComponentNow(Component& c) {
  c.destroyed_ = true;
  DeactivateComponent(c);
  // Stops sequences again, because the OnDisable just run may have started new ones.
  scheduler_->StopOwnedBy(&c);
  // A component that never woke has nothing to tear down.
  if (c.awoken_) GuardComponent("OnDestroy", c, [&] { c.OnDestroy(); });
  // Nulls the slot instead of erasing it, so the indices of other components stay right during a
  // pass. The comparison leaves the slot alone if it no longer holds this component.
  if (c.registry_ < components_.size() && components_[c.registry_] == &c) {
    components_[c.registry_] = nullptr;
    componentsDirty_ = true;
  }
}

void Engine::DestroyNow(GameObject& object) {
  // By index: OnDestroy may add components or children, which go down with the object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    DestroyComponentNow(*object.components_[i]);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) DestroyNow(*object.children_[i]);
}

void Engine::FlushDestroys() {
  // OnDestroy may destroy more; loop until nothing is pending.
  for (;;) {
    for (auto& s : unloading_) DestroyRoots(*s);  // objects made there since the unload
    if (pendingObjects_.empty() && pendingComponents_.empty()) break;
    // The queue is taken out before the loop, since OnDestroy may push to it; new entries wait for
    // the next turn. Components go before objects, while their owners still exist.
    auto comps = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      DestroyComponentNow(*c);
      auto& list = c->owner_->components_;
      std::erase_if(list, [&](auto& p) { return p.get() == c; });
    }
    auto objs = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& ref : objs) {
      GameObject* o = ref.Get();
      if (!o) continue;
      DestroyNow(*o);
      auto owned = o->DetachFromOwner();  // freed here, with its children
    }
  }
  std::erase_if(unloading_, [](auto& s) { return s->roots_.empty(); });
}

void Engine::CompactComponents() {
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  // Closes gaps in place and keeps creation order: A, null, B becomes A, B, with B's slot changed
  // from 2 to 1. The write position never passes the read position, so no unread entry is
  // overwritten.
  size_t kept = 0;
  for (Component* c : components_) {
    if (!c) continue;
    c->registry_ = kept;
    components_[kept++] = c;
  }
  components_.resize(kept);
}

}  // namespace engine
