#include "engine/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Engine::Engine(std::unique_ptr<Random> random)
    : random_(random ? std::move(random) : std::make_unique<SeededRandom>(1)) {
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
  // Objects go first: their OnDestroy may still reach the services.
  for (auto& s : scenes_) {
    for (auto& r : s->roots_) Destroy(*r);
  }
  FlushDestroys();
  scenes_.clear();
}

void Engine::SetRandom(std::unique_ptr<Random> random) {
  if (random) random_ = std::move(random);
}

void Engine::Step(float realDelta) {
  time_.BeginFrame(realDelta);
  input_->BeginFrame();
  if (platform_) platform_->PollEvents(*this);
  ui_->ProcessInput();  // pointers and navigation reach widgets before Update
  physics_->DispatchTriggers();
  RunUpdates(false);
  scheduler_->Step();
  tweens_->Step();
  RunUpdates(true);
  if (platform_) platform_->Render(*this);
  scheduler_->RunEndOfFrame();
  FlushDestroys();
  CompactComponents();
}

void Engine::RegisterComponent(Component& c) { components_.push_back(&c); }

void Engine::ActivateComponent(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard("Awake", [&] { c.Awake(); });
  }
  // Awake may have hidden the object or disabled the component.
  if (c.enabled_ && !c.live_ && c.owner_->ActiveInHierarchy() && !c.owner_->IsDestroyed()) {
    c.live_ = true;
    Guard("OnEnable", [&] { c.OnEnable(); });
  }
}

void Engine::DeactivateComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  scheduler_->StopOwnedBy(&c);
  Guard("OnDisable", [&] { c.OnDisable(); });
}

void Engine::RunUpdates(bool late) {
  size_t count = components_.size();  // components made during the pass start next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->live_) continue;
    const char* where = late ? "LateUpdate" : "Update";
    if (!late && !c->started_) {
      c->started_ = true;
      Guard("Start", [&] { c->Start(); });
      if (!components_[i] || !c->live_) continue;
    }
    Guard(where, [&] {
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
  if (root.parent_ || !root.scene_ || root.scene_ == persistent_) return;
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
  if (!additive) {
    std::vector<std::string> names;
    for (auto& s : scenes_) {
      if (s.get() != persistent_) names.push_back(s->name());
    }
    for (auto& n : names) UnloadScene(n);
  }
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  Scene* scene = scenes_.back().get();
  if (!additive) active_ = scene;
  Guard("LoadScene", [&] { it->second(*this, *scene); });
  return true;
}

void Engine::UnloadScene(const std::string& name) {
  Scene* scene = FindScene(name);
  if (!scene || scene == persistent_) return;
  for (auto& r : scene->roots_) Destroy(*r);
  FlushDestroys();
  std::erase_if(scenes_, [&](auto& s) { return s.get() == scene; });
  if (active_ == scene) {
    active_ = scenes_.size() > 1 ? scenes_.back().get() : nullptr;
    if (!active_) {
      scenes_.push_back(std::make_unique<Scene>(*this, "Main"));
      active_ = scenes_.back().get();
    }
  }
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  bool wasActive = object.ActiveInHierarchy();
  if (wasActive) object.PropagateActive(false);
  MarkDestroyed(object);
  pendingObjects_.emplace_back(&object);
}

void Engine::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  for (auto& ch : object.children_) MarkDestroyed(*ch);
}

void Engine::Destroy(Component& component) {
  DeactivateComponent(component);
  component.enabled_ = false;
  pendingComponents_.emplace_back(&component);
}

void Engine::DestroyComponentNow(Component& c) {
  DeactivateComponent(c);
  scheduler_->StopOwnedBy(&c);
  Guard("OnDestroy", [&] { c.OnDestroy(); });
  auto it = std::find(components_.begin(), components_.end(), &c);
  if (it != components_.end()) *it = nullptr;
}

void Engine::DestroyNow(GameObject& object) {
  for (auto& ch : object.children_) DestroyNow(*ch);
  for (auto& c : object.components_) DestroyComponentNow(*c);
}

void Engine::FlushDestroys() {
  // OnDestroy may destroy more; loop until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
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
}

void Engine::CompactComponents() {
  std::erase(components_, nullptr);
}

}  // namespace engine
