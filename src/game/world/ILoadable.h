#pragma once

namespace game {

// A per-map object whose state survives saving (pickups, forage spots, cuttable trees,
// forage helpers): one "1"/"0" field of its map's entry in the "Loadables" record.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  // True once the object is used up: picked up, foraged or cut down.
  virtual bool IsUsedForSave() const = 0;
  virtual void LoadUsed(bool used) = 0;
  // Forage objects come back every new day while their map is not the current one.
  virtual bool IsForageObject() const { return false; }
  virtual void ResetObjNewDay() {}
};

}  // namespace game
