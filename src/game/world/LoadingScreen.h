#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class UiImage;
}

namespace game {

// The loading screen shown while saving, quitting and resetting: it hides itself after a
// wait in real time; opening it again restarts that wait.
class LoadingScreen : public engine::Component {
 public:
  engine::Ref<engine::UiImage> fader;
  bool blocksTouches = false;

  void OpenLoadingScreen(bool canClickThrough, bool withFader, float timeToWait);
  bool IsOpen() const;

 private:
  static engine::Co CloseAfterCo(engine::Ref<LoadingScreen> self, float timeToWait);

  engine::SeqHandle timeoutCo_;
};

}  // namespace game
