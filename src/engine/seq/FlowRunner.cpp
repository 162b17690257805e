#include "engine/seq/FlowRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr size_t kUsualFlows = 8;

// The end of one flow, called when the frame that carries it is destroyed, which every way a
// flow can go ends in. Moved-from copies call nothing, so it runs once.
class EndCall {
 public:
  EndCall(FlowRunner::OnEnd onEnd, Log& log) : onEnd_(std::move(onEnd)), log_(&log) {}
  EndCall(EndCall&& other) noexcept
      : onEnd_(std::exchange(other.onEnd_, nullptr)), log_(other.log_) {}
  EndCall(const EndCall&) = delete;
  EndCall& operator=(const EndCall&) = delete;
  EndCall& operator=(EndCall&&) = delete;
  ~EndCall() {
    FlowRunner::OnEnd onEnd = std::exchange(onEnd_, nullptr);
    if (!onEnd) return;
    try {
      onEnd();
    } catch (const std::exception& e) {
      log_->Exception(e.what(), "end of a flow");
    } catch (...) {
      log_->Exception("unknown exception", "end of a flow");
    }
  }

 private:
  FlowRunner::OnEnd onEnd_;
  Log* log_;
};

// One parameter, so the order is the members': the flow's frame goes before its end runs.
struct Guarded {
  EndCall end;
  Co flow;
};

Co GuardedCo(Guarded guarded) {
  co_await guarded.flow;
}

}  // namespace

void FlowRunner::Awake() {
  flows_.reserve(kUsualFlows);
}

SeqHandle FlowRunner::Run(Co flow, OnEnd onEnd) {
  return Launch(std::move(flow), {}, false, std::move(onEnd));
}

SeqHandle FlowRunner::Run(Co flow, Ref<GameObject> subject, OnEnd onEnd) {
  return Launch(std::move(flow), std::move(subject), true, std::move(onEnd));
}

SeqHandle FlowRunner::Launch(Co flow, Ref<GameObject> subject, bool watched, OnEnd onEnd) {
  if (watched && !subject) {
    flow = Co();  // its subject is gone already: it ends at once
    watched = false;
  }
  SeqHandle handle =
      StartCo(GuardedCo(Guarded{EndCall(std::move(onEnd), engine().log()), std::move(flow)}));
  if (handle.IsRunning()) flows_.push_back({handle, std::move(subject), watched});
  return handle;
}

size_t FlowRunner::RunningCount() const {
  return static_cast<size_t>(std::count_if(flows_.begin(), flows_.end(),
                                           [](const Flow& f) { return f.handle.IsRunning(); }));
}

// Ends met while stopping may run new flows: the list is walked by index.
void FlowRunner::Update() {
  for (size_t i = 0; i < flows_.size(); ++i) {
    if (flows_[i].watched && !flows_[i].subject) {
      const SeqHandle handle = flows_[i].handle;
      handle.Stop();
    }
  }
  std::erase_if(flows_, [](const Flow& f) { return !f.handle.IsRunning(); });
}

}  // namespace engine
