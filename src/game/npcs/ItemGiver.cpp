/*
 * Plays the giver's dialogue, then puts the item in the bag, marks the giver used and announces
 * the gift. GiveItem does not check for room, so HasRoom has to be asked first.
 */
#include "game/npcs/ItemGiver.h"

#include "engine/scene/GameObject.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/npcs/NPC.h"
#include "game/npcs/NpcServices.h"
#include "game/story/DialogueManager.h"

namespace game {

// No services, bag or item counts as no room.
bool ItemGiver::HasRoom(const NPC& npc) const {
  const Inventory* bag = npc.services ? npc.services->bag.Get() : nullptr;
  return bag && item && bag->CanTake(*item);
}

std::string ItemGiver::ReceivedText(const std::string& player, int count, const std::string& item) {
  // A name already plural ("Turnip Seeds") takes no second s.
  const bool plural = !item.empty() && item.back() == 's';
  // With count 3, "Potion" becomes "3 Potions"; "Turnip Seeds" stays as it is.
  if (count > 1)
    return player + " received " + std::to_string(count) + " " + item + (plural ? "" : "s");
  return player + " received " + item;
}

engine::Co ItemGiver::GiveItem(NPC& npc) {
  engine::Ref<ItemGiver> self(this);
  std::shared_ptr<NpcServices> services = npc.services;
  DialogueManager* d = DialogueManager::Instance;
  if (!d || !services) co_return;
  engine::Ref<engine::GameObject> speaker(npc.gameObject());
  co_await d->ShowDialog(dialog, {}, nullptr, npc.npcName, speaker);
  Inventory* bag = services->bag.Get();
  // Checked after the dialogue, as things may change while it waits; `self` comes first because
  // CanBeGiven reads members.
  if (!self || !bag || !CanBeGiven()) co_return;
  bag->AddItem(*item, count);
  // Set before the last wait, so cutting the message short cannot allow a second gift.
  used = true;
  const std::string received = ReceivedText(services->PlayerName(), count, item->Name());
  co_await d->ShowDialogText(received, true, true);
}

}  // namespace game
