#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {

class GameObject;

// Runs flows that must reach their end whatever becomes of the objects they act on. A
// sequence started on a component stops when that component's object is hidden, so a flow
// that hides its own object (a figure walking off, a stage clearing itself) would stop half
// way; on a runner whose object is never hidden it goes on. Each flow's end runs exactly once,
// after the flow's frame is gone: when it finishes, is stopped, throws, is refused, when the
// object it acts on is destroyed, or when the runner goes. That is where the caller hands
// back what it took (a mode, the player's control). An end may also run while the engine
// shuts down, so it reaches other objects through Ref<T>.
class FlowRunner : public Component {
 public:
  using OnEnd = std::function<void()>;

  SeqHandle Run(Co flow, OnEnd onEnd);
  // As Run, and stopped at the first frame its subject is found destroyed.
  SeqHandle Run(Co flow, Ref<GameObject> subject, OnEnd onEnd);
  void Stop(SeqHandle flow) const { flow.Stop(); }
  void StopAll() { StopAllCo(); }
  size_t RunningCount() const;

  void Awake() override;
  void Update() override;

 private:
  struct Flow {
    SeqHandle handle;
    Ref<GameObject> subject;
    bool watched = false;
  };
  SeqHandle Launch(Co flow, Ref<GameObject> subject, bool watched, OnEnd onEnd);

  std::vector<Flow> flows_;
};

}  // namespace engine
