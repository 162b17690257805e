#pragma once

#include "engine/app/PlatformType.h"

namespace game {

// How far the watch's pictures zoom when a menu opens on it: the face must fill the screen
// without its frame cutting into the menu, which depends on the screen's shape on phones.
struct WatchZoom {
  // aspect: the screen's width / height.
  static float For(engine::PlatformType platform, float aspect);
};

}  // namespace game
