#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Directions.h"
#include "game/core/Hook.h"
#include "game/world/IPortal.h"
#include "game/world/OpeningHours.h"

namespace game {

class MapArea;
class PlayAnimSpriteRend;
class PlayerController;

// A map exit: the player walks into it, the screen fades, the destination map becomes
// current and the player stands beside the destination portal.
class Portal : public engine::Component, public IPortal {
 public:
  static constexpr float kFadeTime = 0.5f;
  static constexpr const char* kLockedText = "The door is locked";

  engine::Ref<MapArea> mapToLoad;
  engine::Ref<Portal> destinationPortal;
  // As the map names them, until the map builder links the world.
  std::string destination;
  int mapToLoadId = -1;  // -1: the destination's map is not loaded on the way
  FacingDirection spawnDir = FacingDirection::Down;
  engine::Ref<PlayAnimSpriteRend> openSprite;
  std::string openSound;  // played with the open animation when set
  engine::Ref<PlayerController> player;
  bool timeAffected = false;
  OpeningHours hours;
  std::string noAccessText;
  bool hasTriggered = false;

  // The sequence runs on the player's object: the switch hides this portal's map, which
  // would stop a sequence of its own.
  engine::Co OnPlayerTriggered(PlayerController& player) override;
  engine::Vec2 GetSpawnPos() const;
  bool IsOpenNow() const;
  static engine::Vec2 SpawnOffset(FacingDirection dir);

 private:
  static engine::Co UseCo(engine::Ref<Portal> self, engine::Ref<PlayerController> p);
  static engine::Co SwitchMapCo(engine::Ref<Portal> self, engine::Ref<PlayerController> p);
  engine::Co NoAccessCo();
};

}  // namespace game
