#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ChangeFeed.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class Scheduler;
class TweenManager;
class PhysicsWorld;
class Input;
class RenderWorld;
class UiSystem;
class AudioSystem;
class AppServices;
class Templates;

// What a platform back end (SDL, headless) plugs into the frame.
class Platform {
 public:
  virtual ~Platform() = default;
  // Start of the frame: read devices into the input model, report pause/close.
  virtual void PollEvents(Engine&) {}
  // After LateUpdate: draw the render and ui models.
  virtual void Render(Engine&) {}
};

// The engine: owns the services and the scenes and runs the frame in this order:
// poll input -> physics triggers -> Update -> sequences -> tweens -> LateUpdate -> render
// -> end-of-frame waits -> deferred destroys.
// A frame is one simulation step. Every runner steps by kFixedStep (a window runs whole
// steps of the real time that passed and draws once per loop), so the same inputs give the
// same game in a window and headless.
class Engine {
 public:
  static constexpr float kFixedStep = 1.f / 60.f;

  explicit Engine(std::unique_ptr<Random> random = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random);
  Log& log() { return log_; }
  Scheduler& scheduler() { return *scheduler_; }
  TweenManager& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }
  Input& input() { return *input_; }
  RenderWorld& render() { return *render_; }
  UiSystem& ui() { return *ui_; }
  AudioSystem& audio() { return *audio_; }
  AppServices& app() { return *app_; }
  Templates& templates() { return *templates_; }
  ChangeFeed& changes() { return changes_; }
  void SetPlatform(Platform* platform) { platform_ = platform; }

  // One frame; draw false skips the platform's Render (a step caught up between drawings).
  void Step(float realDelta, bool draw = true);
  // Draws the current state again without stepping (a loop with no step due).
  void Draw();

  // Scenes. The active scene receives new objects; "DontDestroyOnLoad" is kept across loads.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  Scene* FindScene(std::string_view name);
  // Every loaded scene, the persistent one first, then in load order.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  GameObject& CreateObject(std::string name) { return active_->CreateObject(std::move(name)); }
  void DontDestroyOnLoad(GameObject& root);
  // Scene contents come from builders registered by name.
  using SceneBuilder = std::function<void(Engine&, Scene&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  // Replaces every loaded scene (except the persistent one), or adds one when additive; the
  // new scene is built at once (and becomes the active one unless additive). The replaced
  // scenes' objects are destroyed like any other: hidden at once, freed at the end of the
  // frame, so a component may load a scene from its own Update. Returns false (and logs)
  // for an unknown name.
  bool LoadScene(const std::string& name, bool additive = false);
  // The first loaded scene of that name; the persistent scene is never unloaded.
  void UnloadScene(const std::string& name);

  // Destroyed at the end of the frame; hidden from updates and queries at once (OnDisable
  // runs now, and the object's sequences stop). OnDestroy runs at the end of the frame,
  // parent before children, each object's components in the order they were added.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Runs the pending destroys now (end of frame; tests and scene unloads).
  void FlushDestroys();

  // Calls fn and reports an exception to the log instead of letting it end the frame.
  template <typename Fn>
  void Guard(const char* where, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      log_.Exception(e.what(), where);
    } catch (...) {
      log_.Exception("unknown exception", where);
    }
  }

 private:
  friend class GameObject;
  friend class Component;
  void RegisterComponent(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void RunUpdates(bool late);
  template <typename Fn>
  void GuardComponent(const char* where, Component& c, Fn&& fn);
  void DestroyRoots(Scene& scene);
  void BeginUnload(Scene* scene);
  void DestroyNow(GameObject& object);
  void MarkDestroyed(GameObject& object);
  void DestroyComponentNow(Component& c);
  void CompactComponents();

  Time time_;
  Log log_;
  ChangeFeed changes_;  // before the scenes: objects note their changes until they are gone
  std::unique_ptr<Random> random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<RenderWorld> render_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<AppServices> app_;
  std::unique_ptr<Templates> templates_;
  Platform* platform_ = nullptr;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::map<std::string, SceneBuilder, std::less<>> builders_;

  std::vector<std::unique_ptr<Scene>> unloading_;  // freed once their objects are gone

  std::vector<Component*> components_;  // creation order; null once destroyed
  bool componentsDirty_ = false;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
};

}  // namespace engine
