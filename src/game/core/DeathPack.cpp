#include "game/core/DeathPack.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"

namespace game {

namespace {

constexpr int kTakeAll = 0;
constexpr int kChoose = 1;
constexpr int kCancel = 2;

}  // namespace

int DeathPack::SlotCount(const GameHooks& hooks) const {
  if (hooks.inventory.slotCountOf) return hooks.inventory.slotCountOf(slotData);
  return slotData.empty() ? 0 : 1;
}

engine::Co DeathPack::Interact() {
  return InteractCo(engine::Ref<DeathPack>(this));
}

void DeathPack::TakeAll(DeathPack& pack, const GameHooks& hooks) {
  // Without a bag to move them into, everything stays in the pack.
  if (!hooks.inventory.takeAllIntoBag) return;
  pack.slotData = hooks.inventory.takeAllIntoBag(pack.slotData);
  hooks.saveLoad.setString("DeathPack", pack.slotData);
}

engine::Co DeathPack::InteractCo(engine::Ref<DeathPack> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  engine::Ref<GameController> controller(gc);
  const int before = self->SlotCount(gc->hooks);

  auto choice = std::make_shared<int>(kCancel);
  std::vector<std::string> choices{"Take All", "Choose", "Cancel"};
  engine::Co dialog = gc->hooks.dialogue.showDialogText("You found your items!", choices, choice);
  co_await dialog;
  if (!self || !controller) co_return;
  const GameHooks& hooks = controller->hooks;

  if (*choice == kTakeAll) {
    TakeAll(*self, hooks);
  } else if (*choice == kChoose && before > 0) {
    auto data = std::make_shared<std::string>(self->slotData);
    engine::Co choose = hooks.inventory.chooseFromPack(data);
    co_await choose;
    if (!self || !controller) co_return;
    self->slotData = *data;
    controller->hooks.saveLoad.setString("DeathPack", self->slotData);
  }

  const int after = self->SlotCount(controller->hooks);
  if (after < before) {
    engine::Co pickup = controller->hooks.player.pickupAnim(1);
    co_await pickup;
    if (!self || !controller) co_return;
    controller->hooks.saveLoad.localMessage("Items retrieved");
  }
  if (after == 0) {
    controller->hooks.saveLoad.setString("DeathPack", "");
    controller->hooks.saveLoad.setString("DeathPOS", "");
    if (controller->prevDeathPack == self.Get()) controller->prevDeathPack.Reset();
    self->engine().Destroy(self->gameObject());
  }
  controller->hooks.saveLoad.saveAll();
}

}  // namespace game
