#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerController;

// Moves an object in a straight line to target over that many seconds of game time and
// lands exactly on it: the player getting into or out of a bed or a chair.
engine::Co SeatSlide(engine::Ref<engine::GameObject> object, engine::Vec2 target, float seconds);

// In a bed or on a chair the player is drawn over the furniture ("FrontDecos") and the walk
// animation stands still; back up, "Player" and walking again.
void SetPlayerSortingLayer(PlayerController& player, const char* layer);
void FreezePlayerWalk(PlayerController& player, bool frozen);

}  // namespace game
