#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

struct FarmPlant;

// A dug cell of the farm: empty, or a crop that grows a stage on each new day it was
// watered. Walked over (not solid); used through the interact button.
class FarmPlot : public engine::Component, public Interactable {
 public:
  static constexpr const char* kDrySoil = "soil_dry";
  static constexpr const char* kWetSoil = "soil_watered";
  static constexpr const char* kWaterEmoji = "emoji_water";
  static constexpr const char* kHarvestIcon = "ui_icon_use";
  static constexpr int kWaterSound = 6;
  static constexpr int kScytheSound = 2;
  static constexpr int kPlantSound = 15;
  static constexpr int kHarvestSound = 16;
  static constexpr int kWaterEnergy = 1;
  static constexpr float kShakeDegrees = 10.f;  // the crop sways as the player walks through
  static constexpr float kShakeSeconds = 0.2f;

  bool isWatered = false;
  int currDays = 0;
  const FarmPlant* farmPlant = nullptr;
  engine::Ref<engine::SpriteRenderer> soil;
  engine::Ref<engine::SpriteRenderer> plantSprite;
  std::string interactImg;

  bool IsRipe() const;
  void PlantCrop(const FarmPlant& plant);
  void ClearCrop();
  void SetSprite();
  // The turn of the day: a watered crop grows a stage; the water dries either way.
  void CheckNewDay();
  // Watering: the energy, the emoji, the sound; true when it was watered.
  bool Water();
  // The player walked onto the plot: a crop on it sways and settles upright.
  void ShakePlant();

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return interactImg; }
  engine::Co Interact() override;

 private:
  bool CanWater();
  engine::Co HarvestCo();
  engine::Co SowCo();
  engine::Co ScytheCo();
  engine::Co WaterCo();
};

}  // namespace game
