#pragma once

namespace game {

class PlayerController;

// A step trigger: runs when a grid step ends on its collider.
class IPlayerTriggerable {
 public:
  virtual ~IPlayerTriggerable() = default;
  virtual void OnPlayerTriggered(PlayerController& player) = 0;
  virtual bool TriggerRepeatedly() const = 0;
  // Long grass marks the step as in grass (the grass masks follow it).
  virtual bool IsLongGrass() const { return false; }
  // Map loaders run before a step, never through the step-trigger path.
  virtual bool IsMapLoader() const { return false; }
  // Leaving mud gives the player its speed back.
  virtual bool IsMud() const { return false; }
};

}  // namespace game
