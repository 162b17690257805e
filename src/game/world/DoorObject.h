#pragma once

#include <string>
#include <vector>

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/world/Interactable.h"
#include "game/world/OpeningHours.h"

namespace game {

// A door that opens and closes in place: closed it blocks (interactable layer, solid box),
// open it lets figures through (walk-through layer, trigger box).
class DoorObject : public engine::Component, public Interactable {
 public:
  static constexpr float kFrameTime = 0.05f;
  static constexpr float kVerticalShift = 0.02f;
  static constexpr const char* kUseIcon = "ui_icon_use";

  bool isLocked = false;
  bool doesAutoClose = false;
  bool isVerticalDoor = false;
  bool timeAffected = false;
  OpeningHours hours;
  std::vector<std::string> sprites;  // the opening frames, closed first
  std::string doorSound = "door_open";
  std::string closeSound = "door_close";
  std::string lockedSound = "door_close";
  bool isChanging = false;
  bool isOpen = false;

  // A locked door answers the player with its sound, so the use goes ahead and only plays
  // it: the icon check asks CanInteract every frame and must stay silent.
  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kUseIcon; }
  engine::Co Interact() override;

  engine::Co OpenDoor();
  engine::Co CloseDoor();
  engine::Co OpenThenCloseDoor();
  void StartClose();

 private:
  bool WithinHours() const;
  void ShowFrame(size_t index);
  void SetPassable(bool open);
  void Play(const std::string& clip);
};

// The trigger area round a door: the player leaving it closes the door.
class DoorObjectExit : public engine::Component, public engine::TriggerHandler {
 public:
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
