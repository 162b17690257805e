#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/IPlayerTriggerable.h"

namespace game {

class MapArea;

// A trigger tile that makes its area the current map without moving the player; found by
// the map-exit check before a step.
class MapLoader : public engine::Component, public IPlayerTriggerable {
 public:
  engine::Ref<MapArea> areaToLoad;
  int mapId = -1;  // as the map names it, until the map builder links the world

  void OnPlayerTriggered(PlayerController& player) override;
  bool TriggerRepeatedly() const override { return false; }
  bool IsMapLoader() const override { return true; }
};

}  // namespace game
