#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/IPlayerTriggerable.h"

namespace engine {
class Templates;
}

namespace game {

class CutscenePlayer;

// The "Cutscene" map object: an area under its map's cutscene parent, at its index there,
// that plays its scene when the player steps into it. A finished or switched-off scene hides
// the area (the map's refresh), and a scene plays once even when stepped on again.
class CutsceneTrigger : public engine::Component, public IPlayerTriggerable {
 public:
  static constexpr const char* kTemplate = "Cutscene";

  std::string cutscene;
  int index = 0;
  engine::Ref<CutscenePlayer> player;

  static void Register(engine::Templates& templates);
  static void Declare(engine::Templates& templates);

  void OnPlayerTriggered(PlayerController& who) override;
  bool TriggerRepeatedly() const override { return true; }
  // Shown exactly while its scene can play.
  void CheckQuest();
};

}  // namespace game
