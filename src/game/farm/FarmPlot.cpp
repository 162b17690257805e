/*
 * Carries one plot through sowing, watering, daily growth and harvest or cutting. A null farmPlant
 * means bare soil; with currDays and isWatered it is the whole state, and changes end in
 * SetSprite, which redraws soil and crop from it. CanInteract decides whether the player can act
 * and picks the icon; Interact asks it again and follows the same order of cases to the matching
 * coroutine. Water has no effect on growth until the farm calls CheckNewDay.
 */
#include "game/farm/FarmPlot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameController.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/SeedItem.h"
#include "game/items/ToolBase.h"
#include "game/presentation/EmojiPool.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

constexpr float kEmojiSeconds = 1.f;
constexpr float kHarvestHold = 1.f;

CharacterAnimator* PlayerAnimator() {
  PlayerController* p = PlayerController::Instance;
  return p ? p->animator() : nullptr;
}

}  // namespace

bool FarmPlot::IsRipe() const {
  return farmPlant && currDays >= farmPlant->GetLifeTime();
}

// Leaves isWatered alone, so soil watered before sowing counts for the crop's first day. The plant
// must outlive the plot's use of it, as only its address is kept.
void FarmPlot::PlantCrop(const FarmPlant& plant) {
  farmPlant = &plant;
  currDays = 0;
  SetSprite();
}

void FarmPlot::ShakePlant() {
  engine::SpriteRenderer* ren = plantSprite.Get();
  if (!farmPlant || !ren) return;
  engine::GameObject& crop = ren->gameObject();
  // From upright each time: a punch started over a running one would settle askew.
  engine().tweens().KillTarget(&crop);
  crop.rotation = 0.f;
  engine().tweens().PunchRotation(crop, kShakeDegrees, kShakeSeconds, 2, 1);
}

// currDays keeps its old value, which is harmless: it is read only with a crop, and PlantCrop sets
// it to 0.
void FarmPlot::ClearCrop() {
  farmPlant = nullptr;
  SetSprite();
}

// Call after any change to the crop, stage or water. With seedDays 1, stages 0 and 1 are drawn on
// Foreground and stage 2 onward on Player.
void FarmPlot::SetSprite() {
  if (engine::SpriteRenderer* soilRen = soil.Get())
    soilRen->SetSprite(isWatered ? kWetSoil : kDrySoil);
  engine::SpriteRenderer* ren = plantSprite.Get();
  if (!ren) return;
  ren->gameObject().SetActive(farmPlant != nullptr);
  if (!farmPlant) return;
  ren->SetSprite(farmPlant->StageSprite(currDays));
  ren->color = engine::Color::White();
  // Seedlings lie flat under the player; taller stages stand among the figures.
  ren->SetSortingLayer(currDays > farmPlant->seedDays ? "Player" : "Foreground");
}

void FarmPlot::CheckNewDay() {
  // Must run before the water is cleared below. A dry day only delays the crop, and a ripe one
  // stays at its last stage: with growingDays 3, stage 3 remains 3.
  if (farmPlant && isWatered) currDays = std::min(currDays + 1, farmPlant->GetLifeTime());
  isWatered = false;
  SetSprite();
}

// Looks for the can anywhere in the bag, while the icon comes from the hand; CanInteract therefore
// checks that the can is held before calling.
bool FarmPlot::CanWater() {
  FarmManager* fm = FarmManager::i;
  if (isWatered || !fm || !fm->HasTool(ToolType::WateringCan)) return false;
  interactImg = fm->HeldItemImage();
  return true;
}

// Sets interactImg along with a true result. Ripeness is tested before the tools, so a ripe crop
// can only be harvested, and with a full bag it offers nothing at all.
bool FarmPlot::CanInteract() {
  FarmManager* fm = FarmManager::i;
  if (!fm) return false;
  const ItemBase* held = fm->HeldItem();
  if (!farmPlant) {
    if (held && held->itemType == ItemType::Seed && fm->data.PlantForSeed(*held)) {
      interactImg = held->GetItemImage();
      return true;
    }
    return fm->HoldsTool(ToolType::WateringCan) && CanWater();
  }
  if (IsRipe()) {
    if (!fm->BagHasEmptySpot()) return false;
    interactImg = kHarvestIcon;
    return true;
  }
  if (fm->HoldsTool(ToolType::WateringCan)) return CanWater();
  if (fm->HoldsTool(ToolType::Scythe)) {
    interactImg = fm->HeldItemImage();
    return true;
  }
  return false;
}

engine::Co FarmPlot::Interact() {
  FarmManager* fm = FarmManager::i;
  // Asked again because hand, bag or plot may have changed since the icon was shown. It also lets
  // the last branch below assume a scythe.
  if (!fm || !CanInteract()) co_return;
  const ItemBase* held = fm->HeldItem();
  if (!farmPlant && held && held->itemType == ItemType::Seed) {
    co_await SowCo();
  } else if (!farmPlant) {
    co_await WaterCo();
  } else if (IsRipe()) {
    co_await HarvestCo();
  } else if (fm->HoldsTool(ToolType::WateringCan)) {
    co_await WaterCo();
  } else {
    co_await ScytheCo();
  }
}

engine::Co FarmPlot::SowCo() {
  FarmManager* fm = FarmManager::i;
  const ItemBase* seed = fm->HeldItem();
  // Looked up before the seed is used, since the last one may leave the hand empty. The plant
  // belongs to the farm's catalogue, not to this plot.
  const FarmPlant* plant = seed ? fm->data.PlantForSeed(*seed) : nullptr;
  Inventory* bag = fm->Bag();
  if (!plant || !bag) co_return;
  bag->UseItem(*seed, 1);
  if (GameController* gc = GameController::Instance) gc->hooks.audio.playSound(kPlantSound, false);
  engine::Ref<FarmPlot> self(*this);
  if (CharacterAnimator* anim = PlayerAnimator()) co_await anim->PickupAnim(1);
  // The plot may have been destroyed during the animation, so it is reached again through the Ref.
  if (FarmPlot* p = self.Get()) p->PlantCrop(*plant);
}

engine::Co FarmPlot::HarvestCo() {
  FarmManager* fm = FarmManager::i;
  Inventory* bag = fm->Bag();
  if (!bag) co_return;
  const FarmPlant& plant = *farmPlant;
  // Straight into the bag, without the pop-up: the player holds the crop up instead.
  bag->AddItem(*plant.itemToDrop, plant.dropsPerHarvest);
  fm->Harvested(plant);
  if (GameController* gc = GameController::Instance)
    gc->hooks.audio.playSound(kHarvestSound, false);
  // Cleared before the wait, so a second Interact during the hold finds bare soil and can't
  // harvest twice. Nothing of the plot is touched after the wait.
  ClearCrop();
  co_await engine::WaitRealSeconds(kHarvestHold);
}

// Removes an unripe crop once the swing ends; no item or seed is given back.
engine::Co FarmPlot::ScytheCo() {
  engine::Ref<FarmPlot> self(*this);
  if (CharacterAnimator* anim = PlayerAnimator())
    co_await anim->UseToolAnim(static_cast<int>(ToolType::Scythe));
  if (GameController* gc = GameController::Instance)
    gc->hooks.audio.playHitWithToolSound(kScytheSound);
  if (FarmPlot* p = self.Get()) p->ClearCrop();
}

bool FarmPlot::Water() {
  // Wet soil returns early, so energy is never spent twice for one day's water.
  if (isWatered) return false;
  if (PlayerController* p = PlayerController::Instance) p->UseEnergy(kWaterEnergy);
  if (FarmManager* fm = FarmManager::i)
    EmojiPool::On(fm->gameObject()).SpawnEmoji(gameObject().Position(), kWaterEmoji, kEmojiSeconds);
  isWatered = true;
  if (GameController* gc = GameController::Instance) gc->hooks.audio.playSound(kWaterSound, false);
  SetSprite();
  return true;
}

// The watering itself is done before the animation, unlike sowing and cutting, so no Ref to the
// plot is needed.
engine::Co FarmPlot::WaterCo() {
  if (!Water()) co_return;
  if (CharacterAnimator* anim = PlayerAnimator())
    co_await anim->WatereringAnim(static_cast<int>(ToolType::WateringCan));
}

}  // namespace game
