#pragma once

#include "engine/scene/Ref.h"

namespace game {

class PlayAnimSpriteRend;

// A sprite animation to start, and whether it plays back once its loops are done.
struct AnimToStart {
  engine::Ref<PlayAnimSpriteRend> anim;
  bool animReverseOnEnd = false;
};

}  // namespace game
