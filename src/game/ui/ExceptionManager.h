#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ErrorWindow;

// Shows every exception the program logs in the error window, with its trace, so a failure
// never leaves a blank screen.
class ExceptionManager : public engine::Component {
 public:
  static ExceptionManager* Instance;

  engine::Ref<ErrorWindow> errorWindow;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
  bool listening_ = false;
};

}  // namespace game
