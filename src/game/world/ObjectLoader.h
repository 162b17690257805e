#pragma once

#include "engine/scene/Component.h"
#include "game/core/Hook.h"

namespace game {

// An object shown or hidden by a quest's status (None 0, During 1, Completed 2).
class ObjectLoader : public engine::Component {
 public:
  // The quest's status; unset means no quest is set and the object is left as it is.
  Hook<int()> questStatus;
  int questStatusToDisable = 0;
  // The part that makes one lists it in GameHooks::components ("objectLoader").
  template <typename V>
  void VisitHooks(V&& v) const {
    v("questStatus", questStatus);
  }

  void CheckObject();
};

}  // namespace game
