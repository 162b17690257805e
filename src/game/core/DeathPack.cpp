/*
 * Runs the retrieval of a pack as one coroutine: it asks the player, changes slotData through the
 * inventory hooks, stores the record and destroys the pack once no slot is left. The slot count
 * from before the choice is compared with the one after it, which decides the pickup animation.
 * Since the pack or the controller can be gone after a wait, both references are tested again
 * before either is used.
 */
#include "game/core/DeathPack.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/PassOut.h"
#include "game/core/StoreKeys.h"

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
  // A core without the items has no bag to move them into: everything stays in the pack.
  if (!hooks.inventory.takeAllIntoBag) return;
  pack.slotData = hooks.inventory.takeAllIntoBag(pack.slotData);
  hooks.saveLoad.setString(StoreKeys::kDeathPack, pack.slotData);
}

engine::Co DeathPack::InteractCo(engine::Ref<DeathPack> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  engine::Ref<GameController> controller(gc);
  const int before = self->SlotCount(gc->hooks);

  // The order must match kTakeAll, kChoose and kCancel, which the answer is compared with.
  std::vector<std::string> choices{"Take All", "Choose", "Cancel"};
  engine::CoOf<int> dialog = gc->hooks.dialogue.showDialogText("You found your items!", choices);
  // A dialog that ends without an answer counts as Cancel.
  const int choice = (co_await dialog).value_or(kCancel);
  if (!self || !controller) co_return;
  const GameHooks& hooks = controller->hooks;

  if (choice == kTakeAll) {
    TakeAll(*self, hooks);
  } else if (choice == kChoose && before > 0) {
    engine::CoOf<std::string> choose = hooks.inventory.chooseFromPack(self->slotData);
    std::optional<std::string> left = co_await choose;
    if (!self || !controller) co_return;
    // Without a chest view nothing was taken.
    if (left) self->slotData = std::move(*left);
    controller->hooks.saveLoad.setString(StoreKeys::kDeathPack, self->slotData);
  }

  const int after = self->SlotCount(controller->hooks);
  // Going from 3 slots to 1 plays the pickup and keeps the pack; Cancel leaves 3 and 3, so nothing
  // plays.
  if (after < before) {
    engine::Co pickup = controller->hooks.world.pickupAnim(1);
    co_await pickup;
    if (!self || !controller) co_return;
    controller->hooks.ui.localMessage("Items retrieved");
  }
  // A pack that was empty from the start also ends here, whatever the choice.
  if (after == 0) {
    controller->hooks.saveLoad.setString(StoreKeys::kDeathPack, "");
    controller->hooks.saveLoad.setString(StoreKeys::kDeathPos, "");
    PassOut& passOut = controller->passOut();
    if (passOut.prevDeathPack == self.Get()) passOut.prevDeathPack.Reset();
    self->engine().Destroy(self->gameObject());
  }
  controller->hooks.saveLoad.saveAll();
}

}  // namespace game
