/*
 * Draws the tool in step with the player's swing. SetToolAnimPos finds the tool in the farm's bag,
 * reads the player's facing and poses one shared image. Facing up or down picks a frame sprite,
 * while sideways the tool's own sprite moves through a pose table. ShowToolImage switches the same
 * object on or off.
 */
#include "game/farm/ToolManager.h"

#include <algorithm>
#include <array>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Directions.h"
#include "game/farm/FarmManager.h"
#include "game/items/Inventory.h"
#include "game/items/ToolBase.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// Left is stored apart because it does not mirror right: in the second swing frame x is -0.43 for
// right but 0.383 for left.
struct SwingPose {
  engine::Vec2 right;
  float angleRight;
  engine::Vec2 left;
  float angleLeft;
};

// Where a swinging tool sits beside a player facing sideways, by frame.
constexpr std::array<SwingPose, 5> kSwingPoses{{
    {{0.55f, 0.69f}, 12.44f, {-0.47f, 0.78f}, -26.2f},
    {{-0.43f, 0.8f}, 72.75f, {0.383f, 0.933f}, -61.9f},
    {{0.55f, 0.46f}, -4.38f, {-0.461f, 0.646f}, -17.7f},
    {{0.67f, 0.27f}, -9.67f, {-0.641f, 0.278f}, 6.6f},
    {{0.72f, -0.05f}, -38.14f, {-0.758f, -0.045f}, 34.f},
}};
constexpr std::array<SwingPose, 4> kPourPoses{{
    {{0.588f, 0.013f}, 0.f, {-0.588f, 0.013f}, 0.f},
    {{0.588f, 0.107f}, -15.7f, {-0.51f, 0.363f}, 12.44f},
    {{0.72f, 0.277f}, -24.57f, {-0.69f, 0.345f}, 24.57f},
    {{0.588f, 0.107f}, -15.7f, {-0.51f, 0.363f}, -15.7f},
}};

// A null at any step, or an item that is not a ToolBase, ends in null, and the caller then leaves
// the image as it was.
const ToolBase* ToolOf(const FarmManager* farm, int toolType) {
  const Inventory* bag = farm ? farm->Bag() : nullptr;
  const ItemSlot* slot = bag ? bag->GetToolSlot(static_cast<ToolType>(toolType)) : nullptr;
  return slot ? dynamic_cast<const ToolBase*>(slot->item) : nullptr;
}

}  // namespace

void ToolManager::ShowToolImage(bool shown) {
  if (engine::SpriteRenderer* ren = toolImg.Get()) ren->gameObject().SetActive(shown);
}

void ToolManager::SetToolAnimPos(int toolType, int frame, bool flipped) {
  engine::SpriteRenderer* ren = toolImg.Get();
  const ToolBase* tool = ToolOf(farm.Get(), toolType);
  const PlayerController* p = PlayerController::Instance;
  if (!ren || !tool || !p) return;
  engine::GameObject& o = ren->gameObject();
  const FacingDirection facing = p->GetFacingDirection();
  // Reset first because one object serves each facing: a sideways angle or flip would otherwise
  // stay on the up and down sprites.
  o.rotation = 0;
  o.localPosition = {0, 0};
  ren->flipX = false;
  if (facing == FacingDirection::Up) {
    o.SetActive(frame == 0);
    ren->SetSprite(tool->swingImgs + "_up_0");
    return;
  }
  if (facing == FacingDirection::Down || facing == FacingDirection::None) {
    ren->SetSprite(tool->swingImgs + "_down_" + std::to_string(std::clamp(frame, 0, 4)));
    return;
  }
  const bool pours =
      tool->toolType == ToolType::WateringCan || tool->toolType == ToolType::FishingRod;
  // The tables differ in length, so each has its own clamp: frame 4 of a watering can reads pour
  // pose 3.
  const SwingPose& pose = pours ? kPourPoses[static_cast<size_t>(std::clamp(frame, 0, 3))]
                                : kSwingPoses[static_cast<size_t>(std::clamp(frame, 0, 4))];
  ren->SetSprite(tool->GetToolSprite());
  ren->flipX = flipped;
  o.localPosition = flipped ? pose.left : pose.right;
  o.rotation = flipped ? pose.angleLeft : pose.angleRight;
}

}  // namespace game
