/*
 * Opens and closes a door by playing its sprites forwards or backwards and switching its collider
 * between blocking and walkable. isChanging is set while the sprites play, and CanInteract refuses
 * during that time. Closing can follow from Interact, from OpenThenCloseDoor or from the player
 * leaving a DoorObjectExit child.
 */
#include "game/world/DoorObject.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"

namespace game {

bool DoorObject::WithinHours() const {
  if (!timeAffected) return true;
  const GameController* gc = GameController::Instance;
  // Without a game controller there is no clock, so a door with hours counts as shut.
  return gc && hours.IsOpenAt(gc->clock.MinuteOfDay());
}

bool DoorObject::CanInteract() {
  return !isChanging && WithinHours();
}

engine::Co DoorObject::Interact() {
  if (isLocked) {
    Play(lockedSound);
    co_return;
  }
  engine::Ref<DoorObject> self(*this);
  if (isOpen) {
    co_await CloseDoor();
  } else {
    co_await OpenDoor();
  }
  // The door may have been destroyed during the animation, so self is tested before its members
  // are read.
  if (self && self->doesAutoClose && self->isOpen) self->StartClose();
}

void DoorObject::StartClose() {
  StartCo(CloseDoor());
}

void DoorObject::Play(const std::string& clip) {
  if (!clip.empty()) engine().audio().PlayOneShot(clip);
}

void DoorObject::ShowFrame(size_t index) {
  if (index >= sprites.size()) return;
  if (auto* ren = gameObject().GetComponent<engine::SpriteRenderer>())
    ren->SetSprite(sprites[index]);
}

void DoorObject::SetPassable(bool open) {
  gameObject().layer = open ? GameLayers::kInteractWalkLayer : GameLayers::kInteractableLayer;
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->isTrigger = open;
  if (isVerticalDoor) {
    // The shift is relative, so calls must alternate between open and closed; opening twice would
    // move the door twice.
    const float dy = open ? kVerticalShift : -kVerticalShift;
    gameObject().localPosition += engine::Vec2{0, dy};
  }
}

engine::Co DoorObject::OpenDoor() {
  isChanging = true;
  Play(doorSound);
  for (size_t f = 0; f < sprites.size(); ++f) {
    ShowFrame(f);
    co_await engine::WaitRealSeconds(kFrameTime);
  }
  isChanging = false;
  isOpen = true;
  // The way is freed only after the last opening frame, whereas CloseDoor blocks it before its
  // first.
  SetPassable(true);
}

engine::Co DoorObject::CloseDoor() {
  isChanging = true;
  SetPassable(false);
  // Counts down without the unsigned index wrapping: three sprites show 2, 1, 0, and an empty list
  // shows nothing.
  for (size_t f = sprites.size(); f-- > 0;) {
    ShowFrame(f);
    co_await engine::WaitRealSeconds(kFrameTime);
  }
  Play(closeSound);
  isChanging = false;
  isOpen = false;
}

engine::Co DoorObject::OpenThenCloseDoor() {
  if (isOpen) co_return;
  engine::Ref<DoorObject> self(*this);
  co_await OpenDoor();
  if (self) self->StartClose();
}

void DoorObjectExit::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().GetComponent<PlayerController>()) return;
  engine::GameObject* parent = gameObject().parent();
  DoorObject* door = parent ? parent->GetComponentInParent<DoorObject>() : nullptr;
  // Testing isChanging avoids a second CloseDoor, which would shift a vertical door again.
  if (door && door->isOpen && !door->isChanging) door->StartClose();
}

}  // namespace game
